/*
 * Tests the PNG encoder and decoder against each other, in memory and through files, and checks
 * the encoder's first bytes against the PNG format. Pattern supplies the images where the content
 * does not matter, and the remaining tests cover compression, damaged input and failed writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Png.h"

using engine::RgbaImage;

namespace {

RgbaImage Pattern(int w, int h) {
    RgbaImage img{w, h, std::vector<std::uint8_t>(size_t(w) * size_t(h) * 4)};
    // The bytes are varied but the same on every run. Alpha varies too, so a swapped or lost
    // channel shows up.
    for (size_t i = 0; i < img.pixels.size(); ++i)
        img.pixels[i] = std::uint8_t((i * 37 + i / 7) & 0xff);
    return img;
}

}  // namespace

TEST(Png, RoundTripKeepsSizeAndPixels) {
    // 300 by 120 is 144000 bytes of pixels, more than the 65535 that one stored deflate block can
    // hold.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{3, 5}, std::pair{300, 120}}) {
        RgbaImage in = Pattern(w, h);
        auto bytes = engine::EncodePng(in);
        ASSERT_FALSE(bytes.empty());
        auto out = engine::DecodePng(bytes);
        ASSERT_TRUE(out) << w << "x" << h;
        EXPECT_EQ(out->width, w);
        EXPECT_EQ(out->height, h);
        EXPECT_EQ(out->pixels, in.pixels);
    }
}

TEST(Png, AScreenOfFewColoursIsCompressed) {
    // A sky over a board: the raw pixels are 2 MB, a compressed file a small part of that.
    RgbaImage shot{540, 960, std::vector<std::uint8_t>(540u * 960u * 4u)};
    for (size_t i = 0; i < shot.pixels.size(); i += 4) {
        // i / 4 is the pixel and dividing by 540 gives its row, so rows 481 to 959 are board.
        const bool board = i / 4 / 540 > 480;
        shot.pixels[i] = board ? 120 : 90;
        shot.pixels[i + 1] = board ? 80 : 150;
        shot.pixels[i + 2] = board ? 50 : 210;
        shot.pixels[i + 3] = 255;
    }
    auto bytes = engine::EncodePng(shot);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), shot.pixels.size() / 20);
    auto back = engine::DecodePng(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, shot.pixels);
}

TEST(Png, HeaderIsStandard) {
    auto bytes = engine::EncodePng(Pattern(540, 960));
    // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk: length 4, type 4, data 13,
    // CRC 4. That puts the type at 12, the width at 16 and the height at 20.
    ASSERT_GT(bytes.size(), 33u);
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    auto be = [&](size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    EXPECT_EQ(be(16), 540);
    EXPECT_EQ(be(20), 960);
    EXPECT_EQ(bytes[24], 8);  // bits per channel
    EXPECT_EQ(bytes[25], 6);  // RGBA
}

TEST(Png, DamagedOrForeignDataIsRefused) {
    auto good = engine::EncodePng(Pattern(4, 4));
    auto flipped = good;
    flipped[good.size() / 2] ^= 0x40;  // inside the image data: its CRC no longer matches
    // The closing IEND chunk takes 12 bytes, so dropping 20 also cuts into the chunk before it.
    auto cut =
        std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() - 20));
    for (const auto& bytes :
         {flipped, cut, std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(8, 0)})
        EXPECT_FALSE(engine::DecodePng(bytes));
}

TEST(Png, WriteRefusesInconsistentImagesAndWritesFiles) {
    std::string error;
    // A 4 by 4 image needs 64 bytes, not 10.
    RgbaImage wrong{4, 4, std::vector<std::uint8_t>(10)};
    EXPECT_FALSE(engine::WritePng("/tmp/never-written.png", wrong, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::WritePng("/nonexistent-dir/x.png", Pattern(2, 2), &error));

    auto file = std::filesystem::temp_directory_path() / "tl_png_test.png";
    ASSERT_TRUE(engine::WritePng(file, Pattern(33, 17), &error)) << error;
    auto back = engine::ReadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 33);
    EXPECT_EQ(back->height, 17);
    std::filesystem::remove(file);
}
