#include <gtest/gtest.h>

#include <cmath>

#include "content/art/ArtLibrary.h"
#include "engine/core/Log.h"

using content::art::ArtLibrary;

namespace {

float AlphaAt(const engine::Sprite& s, int x, int y) {
    return s.pixels()[(size_t(y) * size_t(s.width()) + size_t(x)) * 4 + 3] / 255.0f;
}

}  // namespace

TEST(ArtLibrary, EveryIconHasAShapeOnAClearBackground) {
    for (const char* name : {"Coin", "Play", "Gear", "Close", "Star", "Lock", "Sword", "Bow",
                             "SoundOn", "SoundOff", "Vibrate", "Circle", "Panel"}) {
        engine::SpriteRef s = ArtLibrary::Sprite(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->width(), ArtLibrary::kIconSize);
        EXPECT_EQ(s->height(), ArtLibrary::kIconSize);
        size_t covered = 0;
        for (int y = 0; y < s->height(); ++y)
            for (int x = 0; x < s->width(); ++x) covered += AlphaAt(*s, x, y) > 0.5f;
        const size_t total = size_t(s->width()) * size_t(s->height());
        // Something drawn, and not a filled square (except the panel, which nearly is).
        EXPECT_GT(covered, total / 20) << name;
        if (std::string(name) != "Panel") {
            EXPECT_LT(covered, total * 9 / 10) << name;
        }
        EXPECT_EQ(AlphaAt(*s, 0, 0), 0.0f) << name;  // round or inset: the corner stays clear
    }
    // Shared, not redrawn.
    EXPECT_EQ(ArtLibrary::Sprite("Coin"), ArtLibrary::Sprite("Coin"));
}

TEST(ArtLibrary, GlyphsAreWhiteSoImagesCanTintThem) {
    engine::SpriteRef s = ArtLibrary::Sprite("Gear");
    ASSERT_TRUE(s);
    const auto& p = s->pixels();
    size_t at = (size_t(s->height() / 2) * size_t(s->width()) + size_t(s->width() / 2 + 30)) * 4;
    EXPECT_EQ(p[at + 3], 255);  // in a tooth ring, not the hole
    EXPECT_EQ(p[at], 255);
    EXPECT_EQ(p[at + 1], 255);
    EXPECT_EQ(p[at + 2], 255);
}

TEST(ArtLibrary, PanelsKeepTheirSizeAndRoundCorners) {
    engine::SpriteRef p = ArtLibrary::Panel(300, 60, 20);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), 300);
    EXPECT_EQ(p->height(), 60);
    EXPECT_EQ(AlphaAt(*p, 0, 0), 0.0f);
    EXPECT_EQ(AlphaAt(*p, 150, 30), 1.0f);
    EXPECT_EQ(AlphaAt(*p, 150, 1), 1.0f);  // straight edge between the corners
    EXPECT_EQ(ArtLibrary::Panel(300, 60, 20), p);
}

TEST(ArtLibrary, EverySoundIsAudibleBoundedAndEndsQuietly) {
    for (const char* name :
         {"Click", "Coin", "LuckySpin", "Merge", "Popup", "BuyCharacter", "Win"}) {
        engine::AudioClipRef clip = ArtLibrary::Sound(name);
        ASSERT_TRUE(clip) << name;
        ASSERT_GT(clip->sampleCount(), 100u) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 3.0f) << name;
        float peak = 0;
        bool finite = true;
        for (float v : clip->samples()) {
            finite = finite && std::isfinite(v);
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_TRUE(finite) << name;
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // No click at the cut.
        EXPECT_LT(std::abs(clip->samples().back()), 0.01f) << name;
    }
}

TEST(ArtLibrary, UnknownNamesAreLoggedNotFatal) {
    engine::LogCapture log;
    EXPECT_FALSE(ArtLibrary::Sprite("Dragon"));
    EXPECT_FALSE(ArtLibrary::Sound("Roar"));
    EXPECT_TRUE(log.HasError("Dragon"));
    EXPECT_TRUE(log.HasError("Roar"));
}
