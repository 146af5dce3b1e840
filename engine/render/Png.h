#pragma once
// A small PNG codec for screenshots: 8-bit RGBA, written with stored (uncompressed) deflate
// blocks so no compression library is needed. The reader accepts only what the writer makes,
// which is all the tests need.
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
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

// Decodes an 8-bit RGBA, non-interlaced PNG whose image data uses stored deflate blocks.
// Checks every chunk's CRC and the zlib checksum; anything else is nullopt.
std::optional<RgbaImage> DecodePng(const std::vector<std::uint8_t>& bytes);
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file);

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace engine
