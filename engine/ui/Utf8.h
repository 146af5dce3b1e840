#pragma once
// The few UTF-8 steps the UI needs: counting, cutting and stepping back over code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

inline bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

inline size_t Count(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Keeps the first `limit` code points.
inline void Truncate(std::string& s, size_t limit) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (seen == limit) {
            s.resize(i);
            return;
        }
        ++seen;
    }
}

inline void PopBack(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if (!IsContinuation(c)) return;
    }
}

}  // namespace engine::ui::utf8
