/*
 * Converts between RGBA pixels in memory and PNG bytes with libpng's simplified API. The file
 * functions are thin wrappers that hold the whole file in memory around EncodePng and DecodePng.
 * Both directions apply the same limit on side length, so an image that encodes is not refused for
 * its size when read back.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace engine {

namespace {

// At 16384 a side the largest image takes 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr int kMaxSide = 1 << 14;

bool ValidSize(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    if (image.width > kMaxSide || image.height > kMaxSide) return false;
    // Widened to size_t before multiplying, since the byte count is not computed in int.
    return image.pixels.size() == std::size_t(image.width) * std::size_t(image.height) * 4;
}

png_image RgbaHeader(int width, int height) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = png_uint_32(width);
    header.height = png_uint_32(height);
    header.format = PNG_FORMAT_RGBA;
    return header;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    if (!ValidSize(image)) return {};
    png_image header = RgbaHeader(image.width, image.height);
    png_alloc_size_t size = 0;
    // The first call only measures.
    if (!png_image_write_to_memory(&header, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return {};
    // The buffer has the measured size; the second call writes into it and sets size to the bytes
    // used.
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&header, out.data(), &size, 0, image.pixels.data(), 0,
                                   nullptr)) {
        png_image_free(&header);
        return {};
    }
    out.resize(size);
    return out;
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        if (error) *error = "image size does not match its pixels";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::optional<RgbaImage> DecodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, bytes.data(), bytes.size())) return std::nullopt;
    // Checked before the pixel buffer is sized, so a header that claims huge dimensions costs no
    // allocation. The read has begun by now, so leaving early must free libpng's state.
    if (header.width == 0 || header.height == 0 || header.width > png_uint_32(kMaxSide) ||
        header.height > png_uint_32(kMaxSide)) {
        png_image_free(&header);
        return std::nullopt;
    }
    // Setting the format between begin and finish is what makes libpng convert palette, grey or
    // 16-bit pictures to RGBA.
    header.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = int(header.width);
    image.height = int(header.height);
    image.pixels.resize(PNG_IMAGE_SIZE(header));
    // On failure libpng frees what it holds itself.
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

}  // namespace engine
