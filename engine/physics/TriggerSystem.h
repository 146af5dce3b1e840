#pragma once
// Trigger contacts: once per frame (Phase::Triggers) every pair of counted colliders on different
// objects, at least one of them a trigger, is tested over the segment each moved since the last
// pass. A pair that starts touching calls OnTriggerEnter on every component of both objects (the
// first-created collider's object first), disabled components included so that one can wake in
// response. Once either collider stops counting (a callback disabled, deactivated or destroyed
// it), the rest of that contact's calls are skipped. A pair apart at the end of a frame may enter
// again later. A collider newly counted (created, enabled or activated) is tested where it stands,
// not swept from where it was.
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

namespace engine {
class Collider;
class Runtime;
}  // namespace engine

namespace engine::physics {

class TriggerSystem {
public:
    void Step(Runtime& runtime);
    size_t touchingPairs() const { return touching_.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    void Enter(Collider& a, Collider& b);

    std::uint64_t pass_ = 0;
    std::set<Key> touching_;
};

}  // namespace engine::physics
