#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

namespace {

bool SameShape(const Shape& x, const Shape& y) {
    return x.kind == y.kind && x.center == y.center && x.rotation == y.rotation &&
           x.halfExtents == y.halfExtents && x.radius == y.radius && x.a == y.a && x.b == y.b;
}

bool Finite(const Shape& s) {
    const glm::vec3 sum = s.center + s.halfExtents + s.a + s.b;
    return std::isfinite(sum.x + sum.y + sum.z + s.radius);
}

}  // namespace

bool TriggerSystem::BoundsTouch(const Entry& p, const Entry& q) {
    return p.lo.y <= q.hi.y && q.lo.y <= p.hi.y && p.lo.z <= q.hi.z && q.lo.z <= p.hi.z;
}

// Whether the spheres that hold the two shapes come within reach during the step: the exact tests
// are far dearer, and most pairs whose bounds touch are turned away here.
bool TriggerSystem::SpheresMeet(const Entry& p, const Entry& q) {
    const glm::vec3 end = p.shape->center - q.shape->center;
    const glm::vec3 start = end - (p.moved - q.moved);
    // A hair wider than the spheres, so rounding never turns away a pair that just touches.
    const float reach = (p.radius + q.radius) * 1.0001f + 1e-5f;
    return DistanceSqPointSegment(glm::vec3(0.0f), start, end) <= reach * reach;
}

void TriggerSystem::Step(Runtime& runtime) {
    ++pass_;
    Collect(runtime);
    FindPairs();

    // Callbacks may create, move, disable or destroy anything: from here on colliders are only
    // reached through handles taken before the first of them runs.
    if (entered_.empty()) return;
    std::sort(entered_.begin(), entered_.end());
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> pairs;
    pairs.reserve(entered_.size());
    for (auto [i, j] : entered_) pairs.emplace_back(live_[i].collider, live_[j].collider);
    entered_.clear();
    for (auto& [ha, hb] : pairs) {
        Collider* a = ha.get();
        Collider* b = hb.get();
        if (!a || !b) continue;
        Enter(*a, *b);
    }
}

void TriggerSystem::Collect(Runtime& runtime) {
    live_.clear();
    for (Collider* c : detail::AllColliders()) {
        if (c->listed_.runtime() != &runtime || !c->isActiveAndEnabled()) continue;
        const Shape s = c->WorldShape();
        // A pose that is not a number (bad data upstream) meets nothing, and must not blind the
        // sweep for everyone else: every comparison with it is false.
        if (!Finite(s)) continue;
        const bool counted = c->lastPass_ != 0 && c->lastPass_ + 1 == pass_;
        const glm::vec3 from = counted ? c->passShape_.center : s.center;
        const bool same = counted && SameShape(c->passShape_, s);
        const bool still = same && c->passTrigger_ == c->isTrigger;
        if (!same) c->passRadius_ = s.BoundingRadius();
        c->passShape_ = s;
        c->passTrigger_ = c->isTrigger;
        c->lastPass_ = pass_;
        const float radius = c->passRadius_;
        const glm::vec3 r(radius);
        live_.push_back({c, &c->passShape_, s.center - from, glm::min(s.center, from) - r,
                         glm::max(s.center, from) + r, radius, &c->gameObject(), c->GetInstanceID(),
                         counted ? c->sweepRank_ : kNoRank, c->isTrigger, still});
    }
}

void TriggerSystem::FindPairs() {
    // Colliders move little between passes: laid out in last pass's order, they are nearly
    // sorted already and an insertion sort finishes in about one walk. (It also copes with a NaN
    // bound, which would break a sort that trusts its comparison.)
    byRank_.assign(ranked_, kNoRank);
    unranked_.clear();
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        const std::uint32_t rank = live_[i].rank;
        if (rank < ranked_ && byRank_[rank] == kNoRank)
            byRank_[rank] = i;
        else
            unranked_.push_back(i);
    }
    byX_.clear();
    auto place = [&](std::uint32_t i) {
        byX_.push_back({live_[i].lo.x, live_[i].hi.x, i, live_[i].trigger});
    };
    for (std::uint32_t i : byRank_)
        if (i != kNoRank) place(i);
    for (std::uint32_t i : unranked_) place(i);
    auto before = [](const Span& x, const Span& y) {
        return x.lo < y.lo || (x.lo == y.lo && x.entry < y.entry);
    };
    for (size_t m = 1; m < byX_.size(); ++m) {
        const Span sp = byX_[m];
        size_t k = m;
        for (; k > 0 && before(sp, byX_[k - 1]); --k) byX_[k] = byX_[k - 1];
        byX_[k] = sp;
    }
    triggers_.clear();
    for (std::uint32_t m = 0; m < byX_.size(); ++m) {
        live_[byX_[m].entry].collider->sweepRank_ = m;
        if (byX_[m].trigger) triggers_.push_back(m);
    }
    ranked_ = std::uint32_t(byX_.size());

    next_.clear();
    // A pair counts only with a trigger in it, and most colliders are not triggers: each one
    // meets the triggers after it in the sweep, and each trigger the other colliders after it.
    size_t firstTriggerAfter = 0;
    for (size_t m = 0; m < byX_.size(); ++m) {
        const Span& sp = byX_[m];
        if (firstTriggerAfter < triggers_.size() && triggers_[firstTriggerAfter] == m)
            ++firstTriggerAfter;
        for (size_t k = firstTriggerAfter; k < triggers_.size() && byX_[triggers_[k]].lo <= sp.hi;
             ++k)
            Test(sp.entry, byX_[triggers_[k]].entry);
        if (!sp.trigger) continue;
        for (size_t n = m + 1; n < byX_.size() && byX_[n].lo <= sp.hi; ++n)
            if (!byX_[n].trigger) Test(sp.entry, byX_[n].entry);
    }
    std::sort(next_.begin(), next_.end());
    std::swap(touching_, next_);
}

void TriggerSystem::Test(std::uint32_t i, std::uint32_t j) {
    const Entry& p = live_[i];
    const Entry& q = live_[j];
    if (p.object == q.object || !BoundsTouch(p, q) || !SpheresMeet(p, q)) return;
    const Key key = std::minmax(p.id, q.id);
    if (p.still && q.still) {
        // Nothing about the pair changed since it was last tested.
        if (WasTouching(key)) next_.push_back(key);
        return;
    }
    if (!SweptOverlap(*p.shape, p.moved, *q.shape, q.moved)) return;
    // Touching during the step makes the contact; only touching at its end keeps it, so a pair
    // that passed through each other can meet again later.
    if (Overlap(*p.shape, *q.shape)) next_.push_back(key);
    if (!WasTouching(key)) entered_.push_back(std::minmax(i, j));
}

bool TriggerSystem::WasTouching(const Key& key) const {
    return std::binary_search(touching_.begin(), touching_.end(), key);
}

void TriggerSystem::Enter(Collider& a, Collider& b) {
    Handle<Collider> ha(&a), hb(&b);
    auto bothCount = [&] {
        return ha.get() && hb.get() && ha->isActiveAndEnabled() && hb->isActiveAndEnabled();
    };
    auto notify = [&](Handle<Collider> self, Handle<Collider> other) {
        std::vector<Handle<Component>> targets;
        for (auto& c : self->gameObject().components()) targets.emplace_back(c.get());
        for (auto& h : targets) {
            if (!bothCount()) return false;
            Component* c = h.get();
            if (!c || c->IsDestroyed()) continue;
            Collider& o = *other.get();
            SafeCall("OnTriggerEnter", [&] { c->OnTriggerEnter(o); });
        }
        return true;
    };
    if (notify(ha, hb)) notify(hb, ha);
}

void Install(Runtime& runtime) {
    static std::map<Runtime*, std::weak_ptr<TriggerSystem>> installed;
    // The system dies with its runtime's system list, so an expired entry means a runtime that is
    // gone (another may now live at the same address).
    std::erase_if(installed, [](auto& kv) { return kv.second.expired(); });
    if (installed.count(&runtime)) return;
    auto system = std::make_shared<TriggerSystem>();
    Runtime* rt = &runtime;
    runtime.AddSystem(Phase::Triggers, [system, rt] { system->Step(*rt); });
    installed[&runtime] = system;
}

}  // namespace engine::physics
