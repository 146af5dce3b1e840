/*
 * Measures, wraps and fits a label's text. Sizes come from Measure, which asks the newest
 * installed measurer and otherwise estimates from fixed glyph proportions. Wrap is built on
 * Measure, ResolvedFontSize searches with both, and LaidOut keeps the last wrapped result for the
 * size it is given.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Installed {
    const Text::MeasurerScope* scope;
    Text::Measurer measure;
};

std::vector<Installed>& Measurers() {
    static std::vector<Installed> installed;
    return installed;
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
    // For "ab\nc" at size 20, not bold, the advance is 11, so the block is 22 wide and 2 * 20 *
    // 1.15 = 46 high.
    return {widest, float(lines) * float(fontSize) * 1.15f};
}

}  // namespace

Text::MeasurerScope::MeasurerScope(Measurer measurer) {
    Measurers().push_back({this, std::move(measurer)});
}

Text::MeasurerScope::~MeasurerScope() {
    auto& installed = Measurers();
    // Removes by scope address instead of popping the back, so a scope that ends out of order
    // takes only its own entry with it.
    std::erase_if(installed, [this](const Installed& i) { return i.scope == this; });
}

glm::vec2 Text::Measure(std::string_view text, int fontSize, bool bold) {
    if (fontSize <= 0 || text.empty()) return {0, 0};
    // Only the newest entry is asked; if its function is empty, the approximation is used, not an
    // older measurer.
    if (!Measurers().empty() && Measurers().back().measure) {
        const Measurer& m = Measurers().back().measure;
        glm::vec2 out{0};
        if (SafeCall("Text measurer", [&] { out = m(text, fontSize, bold); })) return out;
    }
    return Approximate(text, fontSize, bold);
}

std::string Text::Wrap(std::string_view text, int fontSize, bool bold, float width) {
    // Written as a negated comparison so that a NaN width also returns the text unchanged.
    if (!(width > 0.0f) || fontSize <= 0) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string current;
        size_t pos = 0;
        // The <= allows one last empty word after a trailing space, so "a " keeps its space.
        while (pos <= line.size()) {
            size_t space = line.find(' ', pos);
            if (space == std::string_view::npos) space = line.size();
            const std::string_view word = line.substr(pos, space - pos);
            std::string candidate =
                current.empty() ? std::string(word) : current + " " + std::string(word);
            // The first word of a line is taken without measuring, so an overlong word does not
            // leave an empty line before it. With an advance of 11 and a width of 60, "aa bb"
            // measures 55 and stays, "aa bb cc" measures 88, and the result is "aa bb\ncc".
            if (!current.empty() && Measure(candidate, fontSize, bold).x > width) {
                out += current;
                out += '\n';
                current = std::string(word);
            } else {
                current = std::move(candidate);
            }
            pos = space + 1;
        }
        out += current;
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

const std::string& Text::LaidOut(int size) const {
    const auto* rt = GetComponent<RectTransform>();
    // Here the reference is to the text member itself, not to the cached layout.
    if (!wrap || !rt) return text;
    const float width = rt->rect().width;
    Layout& l = layout_;
    if (l.source != text || l.size != size || l.width != width || l.bold != bold) {
        l.source = text;
        l.size = size;
        l.width = width;
        l.bold = bold;
        l.lines = Wrap(text, size, bold, width);
    }
    return l.lines;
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
    // Accepts the two limits in either order and keeps both at 1 or more.
    int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(1, std::max(minSize, maxSize));
    if (!rt || text.empty()) return hi;
    const glm::vec2 room = rt->rect().size();
    auto fits = [&](int size) {
        // Height alone would not do: a single word wider than the rectangle cannot be broken.
        const glm::vec2 m = Measure(wrap ? Wrap(text, size, bold, room.x) : text, size, bold);
        return m.x <= room.x && m.y <= room.y;
    };
    // If even the smallest size is too big it is used anyway, and the search below can rely on lo
    // fitting.
    if (!fits(lo)) return lo;
    while (lo < hi) {  // the largest size that fits
        // Rounds up so that mid is above lo. With lo 10 and hi 11, rounding down would try 10
        // again and never end.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace engine
