// The procedural pictures of the popups: each unit's card shows that unit, and a land's picture
// keeps its land inside its rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ui/PopupArt.h"
#include "engine/core/Format.h"
#include "tests/support/World.h"

namespace {

// The share of pixels, inside the tile's trim and below the level pips, that differ between two
// pictures of one size.
float InteriorDifference(const engine::Sprite& a, const engine::Sprite& b) {
    const int w = a.width();
    if (b.width() != w || b.height() != a.height()) return 1.0f;
    const float perUnit = float(w) / float(content::ui::art::kCardArtSize);
    int differ = 0, all = 0;
    for (int y = int(24 * perUnit); y < int(116 * perUnit); ++y)
        for (int x = int(12 * perUnit); x < int(116 * perUnit); ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            int d = 0;
            for (int c = 0; c < 4; ++c)
                d = std::max(d, std::abs(a.pixels()[i + c] - b.pixels()[i + c]));
            differ += d > 24;
            ++all;
        }
    return all ? float(differ) / float(all) : 0.0f;
}

// The locked pictures are silhouettes of the units' own figures: every level's differs from every
// other's of its kind.
TEST(PopupArtTest, EachUnitsPictureIsItsOwnFigure) {
    tl::test::World world;
    for (GameTheme theme : {GameTheme::Halloween, GameTheme::Normal})
        for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long}) {
            std::vector<engine::SpriteRef> locked;
            for (int level = 1; level <= 8; ++level) {
                locked.push_back(content::ui::art::UnitPicture(theme, kind, level, true,
                                                               engine::Format("Locked{0}", level)));
                ASSERT_NE(locked.back(), nullptr);
            }
            for (size_t i = 0; i < locked.size(); ++i)
                for (size_t j = i + 1; j < locked.size(); ++j)
                    EXPECT_GT(InteriorDifference(*locked[i], *locked[j]), 0.02f)
                        << int(theme) << "/" << int(kind) << ": levels " << i + 1 << " and "
                        << j + 1 << " share a silhouette";
        }
}

using engine::Color;

// Hills in pure red and green under a pure blue sky: a pixel of the rim that shows any of them
// is no longer white.
TEST(PopupArtTest, TheLandStaysInsideTheRoundedRim) {
    const content::ui::art::LandscapeColors colors{Color(0, 0, 1), Color(1, 0, 0), Color(0, 1, 0),
                                                   Color(0, 0.6f, 0)};
    const engine::SpriteRef picture = content::ui::art::Landscape("RimProbe", colors);
    ASSERT_NE(picture, nullptr);
    const int w = picture->width(), h = picture->height();
    // Design units: 160 across; the rim runs from 2 to 6 units in from each edge.
    const float perUnit = float(w) / 160.0f;
    const auto& px = picture->pixels();
    int rimPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float edge =
                float(std::min({x + 0.5f, w - x - 0.5f, y + 0.5f, h - y - 0.5f})) / perUnit;
            if (edge > 5.4f) continue;
            const std::uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if (p[3] < 50) continue;  // outside the frame
            ++rimPixels;
            const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
            ASSERT_LE(spread, 12) << "at (" << x << ", " << y << ") rgb " << int(p[0]) << " "
                                  << int(p[1]) << " " << int(p[2]);
        }
    EXPECT_GT(rimPixels, w * 4) << "the rim is drawn";
    // The corners outside the rounded frame stay clear.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}})
        EXPECT_EQ(px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3], 0);
}

}  // namespace
