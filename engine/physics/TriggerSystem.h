#pragma once
// Trigger contacts: once per frame (Phase::Triggers) every pair of counted colliders on different
// objects, at least one of them a trigger, is tested over the segment each moved since the last
// pass. A pair that starts touching calls OnTriggerEnter on every component of both objects (the
// first-created collider's object first, pairs in creation order), disabled components included
// so that one can wake in response. Once either collider stops counting (a callback disabled,
// deactivated or destroyed it), the rest of that contact's calls are skipped. A pair apart at the
// end of a frame may enter again later. A collider newly counted (created, enabled or activated)
// is tested where it stands, not swept from where it was.
//
// The cost stays close to linear in the colliders: a sweep over the step's bounds sorted along x
// finds the candidate pairs, and a pair of colliders that both stand exactly as at the last pass
// keeps last pass's answer without a test.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/physics/Geometry.h"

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
    struct Entry {
        Collider* collider;  // valid during the pass only: no callback runs before its end
        const Shape* shape;  // the collider's passShape_, this pass's
        glm::vec3 moved;
        glm::vec3 lo, hi;  // bounds of the whole step
        float radius;      // of the sphere around the shape's centre that holds it
        const void* object;
        std::uint64_t id;
        std::uint32_t rank;  // place in last pass's sweep, or kNoRank when not counted then
        bool trigger;
        bool still;  // counted at the last pass too, with the same shape and trigger flag
    };
    static constexpr std::uint32_t kNoRank = ~std::uint32_t{0};
    // Along y and z; the sweep has seen to x.
    static bool BoundsTouch(const Entry& p, const Entry& q);
    static bool SpheresMeet(const Entry& p, const Entry& q);
    void Collect(Runtime& runtime);
    void FindPairs();
    // One candidate pair, by entry.
    void Test(std::uint32_t i, std::uint32_t j);
    bool WasTouching(const Key& key) const;
    void Enter(Collider& a, Collider& b);

    std::uint64_t pass_ = 0;
    // Sorted, so last pass's answer for a pair is a binary search away.
    std::vector<Key> touching_;
    // Kept between passes only to reuse their memory.
    std::vector<Entry> live_;
    // The sweep's order, compact so that most pairs are passed over without reading an entry.
    struct Span {
        float lo, hi;
        std::uint32_t entry;
        bool trigger;
    };
    std::vector<Span> byX_;
    std::vector<std::uint32_t> byRank_;  // entries by last pass's rank, while placing them
    std::vector<std::uint32_t> unranked_;
    std::uint32_t ranked_ = 0;             // colliders in last pass's sweep
    std::vector<std::uint32_t> triggers_;  // their places in byX_, in order
    std::vector<Key> next_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entered_;
};

}  // namespace engine::physics
