#pragma once
// World-space collider shapes and the exact tests that queries and trigger contacts are built on.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics {

enum class ShapeKind { Sphere, Box, Capsule };

struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // box orientation
    glm::vec3 halfExtents{0.0f};                 // box
    float radius = 0.0f;                         // sphere, capsule
    glm::vec3 a{0.0f}, b{0.0f};                  // capsule segment ends

    float BoundingRadius() const;
    // The smallest width, which bounds how far a shape may step without skipping over another.
    float Thickness() const;
    Shape Moved(const glm::vec3& delta) const;
};

struct CastResult {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    bool startedInside = false;
};

// Sweeps a sphere of radius `inflate` (0: a ray) from `origin` along the unit `dir` for at most
// `maxDistance`. A start already touching the shape reports distance 0 with startedInside set;
// the queries skip those, the trigger contacts count them.
bool Cast(const Shape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
          float inflate, CastResult& out);

// Static intersection, touching included.
bool Overlap(const Shape& x, const Shape& y);

// Whether x and y touch anywhere along a step in which x moved by dx and y by dy, both ending at
// the poses given. Orientation is taken as constant over the step.
bool SweptOverlap(const Shape& x, const glm::vec3& dx, const Shape& y, const glm::vec3& dy);

// Squared distances used by the tests above, exposed for tests.
float DistanceSqPointSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
float DistanceSqSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2);

}  // namespace engine::physics
