#include "engine/physics/TriggerSystem.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

namespace {

struct Entry {
    Handle<Collider> handle;
    Shape shape;
    glm::vec3 moved;
    glm::vec3 lo, hi;  // bounds of the whole step
    const GameObject* object;
    std::uint64_t id;
    bool trigger;
};

bool BoundsTouch(const Entry& a, const Entry& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y &&
           a.lo.z <= b.hi.z && b.lo.z <= a.hi.z;
}

}  // namespace

void TriggerSystem::Step(Runtime& runtime) {
    ++pass_;
    std::vector<Entry> live;
    for (Collider* c : detail::AllColliders()) {
        if (c->runtime_ != &runtime || !c->isActiveAndEnabled()) continue;
        Shape s = c->WorldShape();
        glm::vec3 from =
            c->sweptPass_ != 0 && c->sweptPass_ + 1 == pass_ ? c->sweptFrom_ : s.center;
        c->sweptFrom_ = s.center;
        c->sweptPass_ = pass_;
        glm::vec3 r(s.BoundingRadius());
        live.push_back({Handle<Collider>(c), s, s.center - from, glm::min(s.center, from) - r,
                        glm::max(s.center, from) + r, &c->gameObject(), c->GetInstanceID(),
                        c->isTrigger});
    }

    std::set<Key> now;
    std::vector<std::pair<size_t, size_t>> entered;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            const Entry& a = live[i];
            const Entry& b = live[j];
            if (!(a.trigger || b.trigger) || a.object == b.object || !BoundsTouch(a, b)) continue;
            if (!SweptOverlap(a.shape, a.moved, b.shape, b.moved)) continue;
            Key key = std::minmax(a.id, b.id);
            // Touching during the step makes the contact; only touching at its end keeps it, so
            // a pair that passed through each other can meet again later.
            if (Overlap(a.shape, b.shape)) now.insert(key);
            if (!touching_.count(key)) entered.emplace_back(i, j);
        }
    }
    touching_ = std::move(now);

    // Callbacks may create, move, disable or destroy anything; handles keep this safe.
    for (auto [i, j] : entered) {
        Collider* a = live[i].handle.get();
        Collider* b = live[j].handle.get();
        if (!a || !b) continue;
        Enter(*a, *b);
    }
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
