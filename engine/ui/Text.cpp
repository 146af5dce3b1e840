#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

Text::Measurer& CustomMeasurer() {
    static Text::Measurer m;
    return m;
}

// Average glyph proportions of a sans-serif face; good enough for layout without a font.
glm::vec2 Approximate(std::string_view text, int fontSize, bool bold) {
    const float advance = float(fontSize) * (bold ? 0.58f : 0.55f);
    float widest = 0;
    int lines = 1;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        widest = std::max(widest, float(ui::utf8::Count(line)) * advance);
        if (end == std::string_view::npos) break;
        ++lines;
        start = end + 1;
    }
    return {widest, float(lines) * float(fontSize) * 1.15f};
}

}  // namespace

void Text::SetMeasurer(Measurer measurer) {
    CustomMeasurer() = std::move(measurer);
}

glm::vec2 Text::Measure(std::string_view text, int fontSize, bool bold) {
    if (fontSize <= 0 || text.empty()) return {0, 0};
    if (auto& m = CustomMeasurer()) {
        glm::vec2 out{0};
        if (SafeCall("Text measurer", [&] { out = m(text, fontSize, bold); })) return out;
    }
    return Approximate(text, fontSize, bold);
}

float Text::preferredWidth() const {
    return Measure(text, fontSize, bold).x;
}

float Text::preferredHeight() const {
    return Measure(text, fontSize, bold).y;
}

int Text::ResolvedFontSize() const {
    if (!bestFit) return fontSize;
    const auto* rt = GetComponent<RectTransform>();
    int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(1, std::max(minSize, maxSize));
    if (!rt || text.empty()) return hi;
    const glm::vec2 room = rt->rect().size();
    auto fits = [&](int size) {
        const glm::vec2 m = Measure(text, size, bold);
        return m.x <= room.x && m.y <= room.y;
    };
    if (!fits(lo)) return lo;
    while (lo < hi) {  // the largest size that fits
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace engine
