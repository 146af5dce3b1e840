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
        // Drawn at the size it is shown: the icon's canvas size in the screen's pixels.
        EXPECT_EQ(s->width(), s->height());
        EXPECT_NEAR(float(s->width()), ArtLibrary::kIconSize * ArtLibrary::PixelsPerUnit(), 8.0f);
        EXPECT_NEAR(s->nativeSize().x, float(ArtLibrary::kIconSize), 16.0f);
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
    // In the tooth ring, 30 of the icon's 128 units right of the middle.
    const int x = s->width() / 2 + s->width() * 30 / 128;
    size_t at = (size_t(s->height() / 2) * size_t(s->width()) + size_t(x)) * 4;
    EXPECT_EQ(p[at + 3], 255);
    EXPECT_EQ(p[at], 255);
    EXPECT_EQ(p[at + 1], 255);
    EXPECT_EQ(p[at + 2], 255);
}

TEST(ArtLibrary, PanelsAreNineSlicedPicturesOfTheirCornerRadius) {
    const float ppu = ArtLibrary::PixelsPerUnit();
    engine::SpriteRef p = ArtLibrary::Panel(300, 60, 20);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->sliced());
    const int border = int(std::ceil(20 * ppu - 1e-3f));
    EXPECT_EQ(p->border().left, border);
    EXPECT_EQ(p->border().top, border);
    EXPECT_EQ(p->width(), 2 * border + 2);  // corners and a stretchable middle, nothing more
    EXPECT_FLOAT_EQ(p->pixelsPerUnit(), ppu);
    EXPECT_EQ(AlphaAt(*p, 0, 0), 0.0f);
    EXPECT_EQ(AlphaAt(*p, border, border), 1.0f);
    EXPECT_EQ(AlphaAt(*p, border, 1), 1.0f);  // straight edge between the corners
    // One picture per radius, whatever the size.
    EXPECT_EQ(ArtLibrary::Panel(300, 60, 20), p);
    EXPECT_EQ(ArtLibrary::Panel(800, 1200, 20), p);
    // A radius past half the smaller side is the pill of that side.
    EXPECT_EQ(ArtLibrary::Panel(100, 30, 40), ArtLibrary::Panel(500, 30, 15));
}

TEST(ArtLibrary, BigIconsAreDrawnForTheirShownSize) {
    engine::SpriteRef small = ArtLibrary::Sprite("Circle");
    engine::SpriteRef big = ArtLibrary::Sprite("Circle", 400);
    ASSERT_TRUE(small && big);
    EXPECT_NE(small, big);
    EXPECT_NEAR(big->nativeSize().x, 400.0f, 16.0f);
    EXPECT_EQ(ArtLibrary::Sprite("Circle", 60), small);  // never below the icon size
    EXPECT_EQ(ArtLibrary::Sprite("Circle", 396), big);   // nearly the same size shares it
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
