/*
 * Tests how many items at the start of two sorted draw lists draw the same. Sample builds one
 * small scene with the differences a Look asks for, and the test compares it with the unchanged
 * scene in both directions, since the count must not depend on argument order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

struct Look {
    Color ground{0, 1, 0};
    std::string label = "2";
    bool overlayAtTheEnd = false;
    bool boxBeforeTheLabelled = false;
};

// A ground quad, a labelled quad, a triangle, sorted.
DrawList Sample(const Look& look = {}) {
    DrawList list;
    list.Begin(DrawLayer::Ground, 9);
    list.Rect({0, 0}, {10, 10}, look.ground);
    list.Begin(DrawLayer::Objects, 5);
    list.Rect({2, 2}, {4, 4}, Color(1, 0, 0));
    // The label is part of the red quad's item, so a different text leaves just the ground the
    // same.
    list.Label({{3, 3}, 8, Color::White(), look.label});
    list.Begin(DrawLayer::Objects, 1);
    list.Triangle(MakeVertex({0, 0}, Color::White()), MakeVertex({1, 0}, Color::White()),
                  MakeVertex({0, 1}, Color::White()));
    if (look.overlayAtTheEnd) {
        list.Begin(DrawLayer::Overlay, 0);
        list.Rect({1, 1}, {2, 2}, Color::Black());
    }
    if (look.boxBeforeTheLabelled) {
        // The larger number sorts first, so 7 lands between the ground and the labelled quad at 5.
        list.Begin(DrawLayer::Objects, 7);
        list.Rect({5, 5}, {6, 6}, Color(1, 0, 0));
    }
    list.Sort();
    return list;
}

}  // namespace

TEST(DrawList, SameLeadingItemsStopsAtTheFirstItemThatDrawsOtherwise) {
    struct Case {
        const char* name;
        Look look;
        std::size_t same;
    };
    const std::vector<Case> cases = {
        {"unchanged", {}, 3},
        {"ground colour", {.ground = Color(0, 0.9f, 0)}, 0},
        {"label text", {.label = "3"}, 1},
        {"one more item at the end", {.overlayAtTheEnd = true}, 3},
        {"one more item in between", {.boxBeforeTheLabelled = true}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameLeadingItems(Sample(), Sample(c.look)), c.same) << c.name;
        EXPECT_EQ(SameLeadingItems(Sample(c.look), Sample()), c.same) << c.name;
    }
    // The third argument caps the count: 2 of 3 equal items.
    EXPECT_EQ(SameLeadingItems(Sample(), Sample(), 2), 2u);
    EXPECT_EQ(SameLeadingItems(DrawList(), Sample()), 0u);
}
