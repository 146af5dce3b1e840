#include "engine/render/Png.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kMaxStoredBlock = 65535;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    // 5552 is the longest run whose sums cannot overflow 32 bits before the modulo.
    while (size > 0) {
        std::size_t n = size < 5552 ? size : 5552;
        size -= n;
        while (n--) {
            a += *data++;
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data,
              std::size_t size) {
    PutU32(out, std::uint32_t(size));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, Crc32(out.data() + start, size + 4));
}

bool ValidSize(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    // Keep a row (with its filter byte) and the whole image well inside 32-bit sizes.
    if (image.width > 1 << 14 || image.height > 1 << 14) return false;
    return image.pixels.size() == std::size_t(image.width) * std::size_t(image.height) * 4;
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    if (!ValidSize(image)) return {};
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter: none
        const std::uint8_t* row = image.pixels.data() + rowBytes * std::size_t(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }

    std::vector<std::uint8_t> z;
    z.reserve(raw.size() + raw.size() / kMaxStoredBlock * 5 + 16);
    z.push_back(0x78);  // deflate, 32K window
    z.push_back(0x01);  // no preset dictionary; (0x78 << 8 | 0x01) % 31 == 0
    std::size_t pos = 0;
    do {
        std::size_t n = raw.size() - pos < kMaxStoredBlock ? raw.size() - pos : kMaxStoredBlock;
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(pos), raw.begin() + std::ptrdiff_t(pos + n));
        pos += n;
    } while (pos < raw.size());
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> ihdr;
    PutU32(ihdr, std::uint32_t(image.width));
    PutU32(ihdr, std::uint32_t(image.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(out, "IHDR", ihdr.data(), ihdr.size());
    PutChunk(out, "IDAT", z.data(), z.size());
    PutChunk(out, "IEND", nullptr, 0);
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
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    RgbaImage image;
    std::vector<std::uint8_t> z;
    bool haveHeader = false, ended = false;
    std::size_t pos = 8;
    while (pos + 12 <= bytes.size() && !ended) {
        std::uint32_t len = GetU32(&bytes[pos]);
        if (len > bytes.size() - pos - 12) return std::nullopt;
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = type + 4;
        if (Crc32(type, len + 4) != GetU32(data + len)) return std::nullopt;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len != 13) return std::nullopt;
            image.width = int(GetU32(data));
            image.height = int(GetU32(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[10] || data[11] || data[12])
                return std::nullopt;
            haveHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        pos += 12 + len;
    }
    if (!haveHeader || !ended || image.width <= 0 || image.height <= 0) return std::nullopt;
    if (image.width > 1 << 14 || image.height > 1 << 14) return std::nullopt;
    if (z.size() < 6 || (z[0] & 0x0f) != 8 || ((z[0] << 8) | z[1]) % 31 != 0) return std::nullopt;

    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return std::nullopt;
        std::uint8_t head = z[p];
        if ((head >> 1) != 0) return std::nullopt;  // only stored blocks
        last = head & 1;
        std::size_t n = z[p + 1] | (z[p + 2] << 8);
        std::size_t nn = z[p + 3] | (z[p + 4] << 8);
        if ((n ^ 0xffff) != nn || p + 5 + n > z.size()) return std::nullopt;
        raw.insert(raw.end(), z.begin() + std::ptrdiff_t(p + 5),
                   z.begin() + std::ptrdiff_t(p + 5 + n));
        p += 5 + n;
    }
    if (p + 4 > z.size() || GetU32(&z[p]) != Adler32(raw.data(), raw.size())) return std::nullopt;

    const std::size_t rowBytes = std::size_t(image.width) * 4;
    if (raw.size() != (rowBytes + 1) * std::size_t(image.height)) return std::nullopt;
    image.pixels.resize(rowBytes * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = raw.data() + (rowBytes + 1) * std::size_t(y);
        if (row[0] != 0) return std::nullopt;  // the writer never filters
        std::memcpy(image.pixels.data() + rowBytes * std::size_t(y), row + 1, rowBytes);
    }
    return image;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

}  // namespace engine
