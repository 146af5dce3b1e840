// World values are cached; whatever changes up the chain, by local or by world setter, they must
// read exactly what a fresh walk up the parents computes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/Runtime.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Builds the world matrix from local values alone, as translation * rotation * scale with the
// parent's matrix on the left. It reads no world value, so a stale cache cannot leak into the
// expected result.
glm::mat4 Reference(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                  glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    return t.parent() ? Reference(*t.parent()) * m : m;
}

// A three-level chain plus a separate root to reparent under. The offsets differ by axis, so a
// link missed in the walk changes a different coordinate: 1 on x from mid, 2 on y from leaf, 7 on
// z from other.
struct Chain {
    tl::test::World world;
    GameObject& root = GameObject::Create("root");
    GameObject& mid = GameObject::Create("mid", &root);
    GameObject& leaf = GameObject::Create("leaf", &mid);
    GameObject& other = GameObject::Create("other");
    Chain() {
        mid.transform().SetLocalPosition({1, 0, 0});
        leaf.transform().SetLocalPosition({0, 2, 0});
        other.transform().SetLocalPosition({0, 0, 7});
    }
};

struct Change {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, without spaces.
    std::string name;
    std::function<void(Chain&)> apply;
};

class TransformCache : public ::testing::TestWithParam<Change> {};

TEST_P(TransformCache, WorldValuesFollowTheChange) {
    Chain c;
    Transform& leaf = c.leaf.transform();
    (void)leaf.position();  // fill the caches before the change
    (void)leaf.InverseTransformPoint({1, 1, 1});
    GetParam().apply(c);
    const glm::mat4 want = Reference(leaf);
    // Exact equality on floats holds only while the cached path multiplies in the same order as
    // Reference. The inverse round trip below rounds differently and so gets a tolerance.
    EXPECT_EQ(leaf.localToWorldMatrix(), want);
    // glm matrices are stored by column, and the fourth column holds the translation.
    EXPECT_EQ(leaf.position(), glm::vec3(want[3]));
    const glm::vec3 back = leaf.InverseTransformPoint(leaf.TransformPoint({0.5f, -1, 2}));
    EXPECT_NEAR(back.x, 0.5f, 1e-4f);
    EXPECT_NEAR(back.y, -1.0f, 1e-4f);
    EXPECT_NEAR(back.z, 2.0f, 1e-4f);
    // A w of 0 keeps translation out of the direction. Scale still stretches it, so under
    // MidScaled the z axis has length 4 before it is normalised.
    const glm::vec3 forward = glm::normalize(glm::vec3(want * glm::vec4(0, 0, 1, 0)));
    EXPECT_NEAR(glm::dot(leaf.forward(), forward), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    UpTheChain, TransformCache,
    ::testing::Values(
        Change{"RootMoved",
               [](Chain& c) {
                   c.root.transform().SetLocalPosition(c.root.transform().localPosition() +
                                                       glm::vec3(3, 0, 0));
               }},
        Change{"RootRotated",
               [](Chain& c) {
                   c.root.transform().SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
               }},
        Change{"MidScaled",
               [](Chain& c) {
                   c.mid.transform().SetLocalScale({2, 3, 4});
               }},
        Change{"LeafMovedByWorldSetter",
               [](Chain& c) {
                   // The setter must turn a world position into a local one. With the root at the
                   // origin and mid at x = 1, the leaf's local position becomes (3, 5, 6).
                   c.leaf.transform().SetPosition({4, 5, 6});
               }},
        Change{"MidReparented",
               [](Chain& c) { c.mid.transform().SetParent(&c.other.transform(), false); }},
        Change{"MidMadeRoot", [](Chain& c) { c.mid.transform().SetParent(nullptr, true); }},
        Change{"NewParentMovedAfterReparent",
               [](Chain& c) {
                   // The read after this call refills the leaf's cache under the new parent. The
                   // move that follows must then reach the leaf through the new link, not the old
                   // one.
                   c.mid.transform().SetParent(&c.other.transform(), false);
                   (void)c.leaf.transform().position();
                   c.other.transform().SetLocalPosition({0, -9, 7});
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace

namespace {

// The quick Euler rotation must be glm's to the bit, zeros and their signs included, since
// cached world poses compare locals by their bits.
TEST(EulerRotation, EqualsTheFullFormulaToTheBit) {
    // The cases cover rotations about one axis, pairs and all three axes, negative zeros, more
    // than a full turn, and very small and very large angles.
    const glm::vec3 cases[] = {{0, 0, 0},     {-0.0f, 0, 0},    {10, 0, 0},  {0, -35, 0},
                               {0, 0, 5.5f},  {-90, 0, 12},     {6, 12, 25}, {-0.0f, -0.0f, 30},
                               {720, 0, -45}, {1e-30f, 0, 1e9f}};
    for (const glm::vec3& d : cases) {
        const glm::quat want(glm::radians(d));
        const glm::quat got = EulerRotation(d);
        // Comparing bytes tells -0.0f from 0.0f, which == treats as equal. A quaternion is four
        // floats with no padding, so its bytes are fully determined by its values.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << d.x << " " << d.y << " " << d.z;
    }
}

}  // namespace
