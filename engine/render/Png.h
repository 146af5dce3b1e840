#pragma once
// PNG files for screenshots and the tests that read them back: 8-bit RGBA through libpng.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row-major, 4 bytes per pixel (R, G, B, A)
};

// False (with the reason in *error when given) for a size that does not match the pixels or a
// file that cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image,
              std::string* error = nullptr);
// Empty for an image whose size does not match its pixels.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

// Any PNG, converted to 8-bit RGBA; nullopt for damaged or foreign data and for pictures larger
// than any screen we draw.
std::optional<RgbaImage> DecodePng(const std::vector<std::uint8_t>& bytes);
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file);

}  // namespace engine
