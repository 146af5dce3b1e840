/*
 * Checks ray casts, sphere casts and sphere overlaps against box, sphere and capsule colliders.
 * Two tables of cases hold a function that builds a shape together with the expected contact, and
 * a parameterised test runs each case in its own world; the other tests cover nearest hit, layers,
 * triggers, inactive objects and moved transforms. No test steps the world: queries must reflect
 * the objects as they stand at the call. Expected numbers are worked out from the geometry, mostly
 * along a ray from the origin on +z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "tests/engine/world/ColliderBuilders.h"
#include "tests/support/World.h"

using namespace engine;
using tl::test::AddBox;
using tl::test::AddCapsule;
using tl::test::AddSphere;
using tl::test::Yaw;

namespace {

constexpr float kTol = 1e-4f;
const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

void ExpectVec(glm::vec3 got, glm::vec3 want, float tol = kTol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// One collider in front of a ray from the origin along +z; where it is first met.
struct RayCase {
    const char* name;
    // Held as a function because the table is built at program start, before a World exists; the
    // test body calls it once its world is there.
    std::function<void()> build;
    bool hits;
    // Not read for a case that is expected to miss.
    float distance;
    glm::vec3 normal;  // zero: not checked (an edge has no single normal)
};
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

// Centre to edge of a unit box seen from above: sqrt(0.5² + 0.5²) = 0.707. It must stay above the
// table, which reads it while being initialised in order of definition.
const float kHalfDiagonal = std::sqrt(0.5f);

const std::vector<RayCase> kRayCases = {
    {"SphereScaledByLargestAxis",
     [] {
         // The largest scale, 2, applies to the radius in all directions: 0.5 becomes 1 and the
         // hit is at 4. Scaling each axis by itself would give 4.5.
         AddSphere("s", {0, 0, 5}, 0.5f).transform().SetLocalScale({1, 2, 1});
     },
     true,
     4.0f,
     {0, 0, -1}},
    {"SphereOffToTheSideMisses",
     [] {
         // The ray passes 2 units from the centre, well outside the radius of 0.5.
         AddSphere("s", {0, 2, 5}, 0.5f);
     },
     false,
     0,
     {}},
    {"BoxScaledAlongXThenTurnedOntoZ",
     [] {
         // Scaling happens in the box's own frame before the turn, so the doubled side ends up
         // along z: half of it is 1, and 5 - 1 = 4.
         auto& b = AddBox("b", {0, 0, 5}, {1, 1, 1});
         b.transform().SetLocalScale({2, 1, 1});
         b.transform().SetLocalRotation(Yaw(90));
     },
     true,
     4.0f,
     {0, 0, -1}},
    {"BoxTurnedPresentsAnEdge",
     [] {
         // The edge faces the ray at 5 - 0.707 = 4.293.
         AddBox("b", {0, 0, 5}, {1, 1, 1}).transform().SetLocalRotation(Yaw(45));
     },
     true,
     5.0f - kHalfDiagonal,
     {}},
    {"BoxCentreOffsetInLocalSpace",
     [] {
         auto& b = AddBox("b", {0, 0, 5}, {1, 1, 1});
         // The box's centre ends at (1, 0, 5) and spans x from 0.5 to 1.5, so the ray at x = 0
         // misses. Were the offset not turned, the box would sit straight ahead at z = 6.
         b.center = {0, 0, 1};  // local +z, which the turn sends to world +x
         b.transform().SetLocalRotation(Yaw(90));
     },
     false,
     0,
     {}},
    {"CapsuleAlongXTurnedOntoZHitsItsCap",
     [] {
         // Half of the scaled height of 8 is 4, caps included, so the near tip is at 10 - 4 = 6.
         auto& c = AddCapsule("c", {0, 0, 10}, 0.5f, 4.0f, CapsuleCollider::X);
         c.transform().SetLocalScale({2, 1, 1});  // height 8 along the capsule's axis
         c.transform().SetLocalRotation(Yaw(90));
     },
     true,
     6.0f,
     {0, 0, -1}},
    {"UprightCapsuleRadiusScalesWithWidth",
     [] {
         // A capsule has one radius, so widening x alone also brings its near side closer: 0.5 · 2
         // = 1, and the hit is at 4.
         auto& c = AddCapsule("c", {0, 0, 5}, 0.5f, 2.0f, CapsuleCollider::Y);
         c.transform().SetLocalScale({2, 1, 1});
     },
     true,
     4.0f,
     {0, 0, -1}},
    {"BoxUnderAScaledTurnedParent",
     [] {
         auto& parent = GameObject::Create("parent");
         parent.transform().SetLocalScale(glm::vec3(2));
         parent.transform().SetLocalRotation(Yaw(180));
         auto& child = GameObject::Create("child", &parent);
         // The parent doubles -2.5 to -5 and its half turn makes that +5. The child's box doubles
         // too, so its near face is at 5 - 1 = 4.
         child.transform().SetLocalPosition({0, 0, -2.5f});  // world z = 5
         child.AddComponent<BoxCollider>();
     },
     true,
     4.0f,
     {0, 0, -1}},
};

class WorldRaycastKinds : public ::testing::TestWithParam<RayCase> {
protected:
    tl::test::World world;
};

TEST_P(WorldRaycastKinds, FirstContactOfTheRay) {
    const RayCase& c = GetParam();
    c.build();
    RaycastHit hit;
    bool got = Physics::Raycast(kAlongZ, 100.0f, LayerMask::Everything, hit);
    // Stops the test here on a mismatch, since the checks below read a filled-in hit.
    ASSERT_EQ(got, c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, kTol);
    ExpectVec(hit.point, {0, 0, c.distance});
    if (c.normal != glm::vec3(0)) ExpectVec(hit.normal, c.normal);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject, &hit.collider->gameObject());
}

INSTANTIATE_TEST_SUITE_P(World, WorldRaycastKinds, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WorldRaycast : public ::testing::Test {
protected:
    tl::test::World world;
};

TEST_F(WorldRaycast, NearestHitWinsWhateverTheCreationOrder) {
    // The nearest object is made second of three, so taking either the first or the last one found
    // would fail.
    AddSphere("far", {0, 0, 9}, 0.5f);
    AddBox("near", {0, 0, 3}, {1, 1, 1});
    AddSphere("mid", {0, 0, 6}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.gameObject->name(), "near");
    EXPECT_NEAR(hit.distance, 2.5f, kTol);
}

TEST_F(WorldRaycast, LayerMaskByNameSkipsOtherLayers) {
    Layers::SetName(8, "Units");
    Layers::SetName(9, "Cells");
    AddSphere("unit", {0, 0, 3}, 0.5f, 8);
    AddSphere("cell", {0, 0, 6}, 0.5f, 9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::GetMask({"Cells"}), hit));
    // The unit stands in front but its layer is not in the mask, so the ray goes on to the cell
    // behind it.
    EXPECT_EQ(hit.gameObject->name(), "cell");
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::GetMask({"Cells", "Units"}), hit));
    EXPECT_EQ(hit.gameObject->name(), "unit");
    // An unknown name adds no layer to the mask, so nothing can be hit. The -1 that NameToLayer
    // gives for it must never be used as a shift count.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::GetMask({"Nope"}), hit));
    EXPECT_EQ(Layers::NameToLayer("Cells"), 9);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    Layers::SetName(40, "Bad");  // out of range: ignored
    EXPECT_EQ(Layers::NameToLayer("Bad"), -1);
}

TEST_F(WorldRaycast, MaxDistanceAndTriggersAndStartingInside) {
    auto& trigger = AddSphere("trigger", {0, 0, 3}, 0.5f);
    trigger.isTrigger = true;
    AddSphere("solid", {0, 0, 6}, 0.5f);
    AddSphere("around", {0, 0, 0}, 1.0f);  // the ray starts inside: never hit
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.gameObject->name(), "trigger");
    // The last argument leaves triggers out; the call above shows that they count by default.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::Everything, hit, false));
    EXPECT_EQ(hit.gameObject->name(), "solid");
    // The solid sphere's surface is at 6 - 0.5 = 5.5. A limit of 5.4 falls short, and one of
    // exactly 5.5 still counts.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 5.4f, LayerMask::Everything, hit, false));
    EXPECT_TRUE(Physics::Raycast(kAlongZ, 5.5f, LayerMask::Everything, hit, false));
    // A ray without direction and a limit that is not a number both give no hit. The mask -1 has
    // every bit set, so it admits all layers.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0}), 100.0f, -1, hit));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, std::nanf(""), -1, hit));
}

TEST_F(WorldRaycast, InactiveDisabledAndDestroyedCollidersAreIgnored) {
    auto& inactive = AddSphere("inactive", {0, 0, 2}, 0.5f);
    inactive.gameObject().SetActive(false);
    auto& disabled = AddSphere("disabled", {0, 0, 3}, 0.5f);
    disabled.SetEnabled(false);
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent);
    child.transform().SetLocalPosition({0, 0, 4});
    child.AddComponent<SphereCollider>();
    // The child is itself active; it drops out because its parent is not.
    parent.SetActive(false);
    auto& doomed = AddSphere("doomed", {0, 0, 5}, 0.5f);
    // No step follows, so a destroyed object has to vanish from queries at once.
    Destroy(doomed.gameObject());
    AddSphere("live", {0, 0, 8}, 0.5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.gameObject->name(), "live");
    // This sphere covers z from 0 to 6, where the four ignored colliders are; the live one starts
    // at 7.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 3.0f).size(), 0u);

    disabled.SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.gameObject->name(), "disabled");
}

TEST_F(WorldRaycast, FollowsTheTransformAtQueryTime) {
    auto& s = AddSphere("s", {0, 0, 5}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, -1, hit));
    // Moved with no step before the next query, so a position remembered from the first cast would
    // give 4.5 instead of 8.5.
    s.transform().SetLocalPosition({0, 0, 9});
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, -1, hit));
    EXPECT_NEAR(hit.distance, 8.5f, kTol);
    s.transform().SetLocalPosition({3, 0, 9});
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 100.0f, -1, hit));
}

// Rays along +z offset sideways by `offset.x`, cast as spheres of radius 0.3.
struct SphereCastCase {
    const char* name;
    std::function<void()> build;
    float offsetX;
    bool rayMisses;  // only the sphere's girth reaches the shape
    // How far the centre of the cast sphere travels before touching, not the distance to the
    // contact point.
    float distance;
    glm::vec3 normal;
};
void PrintTo(const SphereCastCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<SphereCastCase> kSphereCastCases = {
    // The ray itself passes 0.2 beyond the sphere's rim.
    {"SphereGrazedBeyondItsRim",
     [] {
         // The radii add up to 0.8 and the centres pass 0.7 apart, so they touch sqrt(0.64 - 0.49)
         // = 0.387 before z = 5, at 4.613. The normal points from the shape's centre to the cast
         // sphere's.
         AddSphere("s", {0.7f, 0, 5}, 0.5f);
     },
     0.0f, true, 5.0f - std::sqrt(0.8f * 0.8f - 0.7f * 0.7f),
     glm::normalize(glm::vec3(-0.7f, 0, -0.38730f))},
    {"BoxFace",
     [] {
         // The ray at x = 0.3 meets the flat face at 4.5, and the sphere touches it one radius
         // earlier, at 4.2.
         AddBox("b", {0, 0, 5}, {1, 1, 1});
     },
     0.3f,
     false,
     4.2f,
     {0, 0, -1}},
    // Passing 0.2 outside the box's side: the sphere meets the vertical edge.
    {"BoxEdge",
     [] {
         // The edge is at x = 0.5, z = 4.5 and the ray 0.2 beside it, so contact comes sqrt(0.09 -
         // 0.04) = 0.224 before 4.5, at 4.276.
         AddBox("b", {0, 0, 5}, {1, 1, 1});
     },
     0.7f, true, 4.5f - std::sqrt(0.3f * 0.3f - 0.2f * 0.2f),
     glm::normalize(glm::vec3(0.2f, 0, -std::sqrt(0.05f)))},
    {"UprightCapsuleSide",
     [] {
         // The straight part runs from y = -1 to 1, so at y = 0 the capsule acts as a circle: 5 -
         // sqrt(0.64 - 0.36) = 4.471.
         AddCapsule("c", {0.6f, 0, 5}, 0.5f, 3.0f, CapsuleCollider::Y);
     },
     0.0f, true, 5.0f - std::sqrt(0.8f * 0.8f - 0.6f * 0.6f),
     glm::normalize(glm::vec3(-0.6f, 0, -std::sqrt(0.28f)))},
};

class WorldSphereCast : public ::testing::TestWithParam<SphereCastCase> {
protected:
    tl::test::World world;
};

TEST_P(WorldSphereCast, MeetsTheShapeGrownByTheRadius) {
    const auto& c = GetParam();
    c.build();
    Ray ray({c.offsetX, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    // Confirms that the case tests what it claims: where rayMisses is set, a thin ray down the
    // same line finds nothing.
    EXPECT_EQ(Physics::Raycast(ray, 100.0f, -1, hit), !c.rayMisses);
    ASSERT_TRUE(Physics::SphereCast(ray, 0.3f, 100.0f, -1, hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    ExpectVec(hit.normal, c.normal, 1e-3f);
    // The contact lies on the collider's surface, one radius from the sphere's centre.
    ExpectVec(hit.point, ray.GetPoint(hit.distance) - hit.normal * 0.3f, 1e-4f);
    // The limit applies to the travel of the sphere's centre, so stopping 0.01 short of the
    // contact gives no hit.
    EXPECT_FALSE(Physics::SphereCast(ray, 0.3f, c.distance - 0.01f, -1, hit));
}

INSTANTIATE_TEST_SUITE_P(World, WorldSphereCast, ::testing::ValuesIn(kSphereCastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldSphereCastNearest, NearestOfSeveralAndMaskApplies) {
    tl::test::World world;
    AddSphere("behind", {0, 0, 8}, 0.5f, 3);
    AddSphere("beside", {0.7f, 0, 4}, 0.5f, 4);  // only a fat sphere reaches it
    RaycastHit hit;
    // The near sphere's rim is 0.2 from the ray, within the cast radius of 0.3.
    ASSERT_TRUE(Physics::SphereCast(kAlongZ, 0.3f, 100.0f, -1, hit));
    EXPECT_EQ(hit.gameObject->name(), "beside");
    ASSERT_TRUE(Physics::SphereCast(kAlongZ, 0.3f, 100.0f, 1 << 3, hit));
    EXPECT_EQ(hit.gameObject->name(), "behind");
    // A radius of 0 acts like a plain ray and slips past the sphere beside it.
    ASSERT_TRUE(Physics::SphereCast(kAlongZ, 0.0f, 100.0f, -1, hit));
    EXPECT_EQ(hit.gameObject->name(), "behind");
}

TEST(WorldOverlapSphere, ListsEveryTouchingColliderOfTheMask) {
    tl::test::World world;
    AddSphere("touching", {1.4f, 0, 0}, 0.5f, 1);
    // The turned box reaches in to 1.6 - 0.707 = 0.893 and touches. Unturned, its face would be at
    // 1.1, out of reach.
    AddBox("turnedBox", {0, 0, 1.6f}, {1, 1, 1}, 1).transform().SetLocalRotation(Yaw(45));
    AddCapsule("capsule", {0, 1.9f, 0}, 0.5f, 2.0f, CapsuleCollider::Y);  // reaches down to 0.9
    AddSphere("apart", {3, 0, 0}, 0.5f, 1);
    std::vector<std::string> names;
    for (auto* c : Physics::OverlapSphere({0, 0, 0}, 1.0f)) names.push_back(c->gameObject().name());
    // Compared as an ordered list, so the results must also come in the order the colliders were
    // created.
    EXPECT_EQ(names, (std::vector<std::string>{"touching", "turnedBox", "capsule"}));
    // The capsule was left on its default layer, so the mask for layer 1 keeps the other two.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 1).size(), 2u);
}

// Sphere against box measures the gap to the box's nearest face against the radius; radii on
// both sides of 1 tell a squared distance compared with r² from one compared with r.
TEST(WorldOverlapSphere, BoxTouchesExactlyWithinTheRadius) {
    struct Case {
        float radius;
        float gap;  // from the sphere's centre to the box's nearest face
        bool touches;
    };
    // Worked through: a gap of 1.9 squares to 3.61, under r² = 4 but over r = 2, while 0.6 squares
    // to 0.36, over r² = 0.25 but under r = 0.5. Comparing with the plain radius would get both
    // wrong.
    const Case cases[] = {
        {2.0f, 1.5f, true},  {2.0f, 1.9f, true},  {2.0f, 2.1f, false},
        {0.5f, 0.45f, true}, {0.5f, 0.6f, false}, {0.25f, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "r " << c.radius << " gap " << c.gap);
        // A new world for each case, so the box of the previous one cannot be counted.
        tl::test::World world;
        // Half a unit thick along x, turned about y so its local frame is not the world's.
        auto& box = AddBox("box", {0, 0, 0}, {1, 4, 4});
        box.transform().SetLocalRotation(Yaw(90));
        // The turn lays the 1-unit side along z, so placing the centre at 0.5 + gap leaves the
        // near face exactly gap away. The 4-unit sides keep the nearest point on that face and off
        // the edges.
        box.transform().SetLocalPosition({0, 0, 0.5f + c.gap});
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, c.radius).size(), c.touches ? 1u : 0u);
    }
}

}  // namespace
