#include "engine/physics/TriggerSystem.h"

#include <algorithm>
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

}  // namespace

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
        if (c->runtime_ != &runtime || !c->isActiveAndEnabled()) continue;
        const Shape s = c->WorldShape();
        const bool counted = c->sweptPass_ != 0 && c->sweptPass_ + 1 == pass_;
        const glm::vec3 from = counted ? c->sweptFrom_.center : s.center;
        const bool still =
            counted && c->sweptTrigger_ == c->isTrigger && SameShape(c->sweptFrom_, s);
        c->sweptFrom_ = s;
        c->sweptTrigger_ = c->isTrigger;
        c->sweptPass_ = pass_;
        const glm::vec3 r(s.BoundingRadius());
        live_.push_back({c, s, s.center - from, glm::min(s.center, from) - r,
                         glm::max(s.center, from) + r, &c->gameObject(), c->GetInstanceID(),
                         c->isTrigger, still});
    }
}

void TriggerSystem::FindPairs() {
    byX_.clear();
    for (std::uint32_t i = 0; i < live_.size(); ++i) byX_.emplace_back(live_[i].lo.x, i);
    std::sort(byX_.begin(), byX_.end());

    next_.clear();
    for (size_t m = 0; m < byX_.size(); ++m) {
        const Entry& p = live_[byX_[m].second];
        for (size_t n = m + 1; n < byX_.size() && byX_[n].first <= p.hi.x; ++n) {
            const Entry& q = live_[byX_[n].second];
            if (!(p.trigger || q.trigger) || p.object == q.object) continue;
            if (p.lo.y > q.hi.y || q.lo.y > p.hi.y || p.lo.z > q.hi.z || q.lo.z > p.hi.z) continue;
            const Key key = std::minmax(p.id, q.id);
            if (p.still && q.still) {
                // Nothing about the pair changed since it was last tested.
                if (WasTouching(key)) next_.push_back(key);
                continue;
            }
            if (!SweptOverlap(p.shape, p.moved, q.shape, q.moved)) continue;
            // Touching during the step makes the contact; only touching at its end keeps it, so
            // a pair that passed through each other can meet again later.
            if (Overlap(p.shape, q.shape)) next_.push_back(key);
            if (!WasTouching(key)) entered_.push_back(std::minmax(byX_[m].second, byX_[n].second));
        }
    }
    std::sort(next_.begin(), next_.end());
    std::swap(touching_, next_);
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
