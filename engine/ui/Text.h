#pragma once
// A label. Sizes are in canvas units. Measuring goes through a pluggable measurer: headless runs
// use an approximation, the window plugs in the real font's metrics.
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    using Measurer = std::function<glm::vec2(std::string_view text, int fontSize, bool bold)>;

    Text() { color = Color(0.2f, 0.2f, 0.2f, 1.0f); }

    std::string text;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    // A rim of that colour around each letter, outlineWidth canvas units wide, so the text
    // reads on any ground; none while the colour is transparent or the width 0.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    // Breaks lines between words so each fits the rectangle's width; a word wider than the
    // rectangle keeps a line of its own.
    bool wrap = true;
    // Picks the largest size from minSize to maxSize at which the text, wrapped, fits the
    // rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 60;

    float preferredWidth() const;
    float preferredHeight() const;
    // The size drawn: fontSize, or the best fit.
    int ResolvedFontSize() const;
    // The text as drawn at that size, with the wrapped line breaks; valid until the next call
    // or a change of the text.
    const std::string& LaidOut(int size) const;

    // Measures text with that measurer for as long as it lives, then with the one it found (or
    // the approximation). Scopes may end in any order: the newest living one measures.
    class MeasurerScope {
    public:
        explicit MeasurerScope(Measurer measurer);
        ~MeasurerScope();
        MeasurerScope(const MeasurerScope&) = delete;
        MeasurerScope& operator=(const MeasurerScope&) = delete;
    };

    // Width and height of the text's block, '\n' starting a new line.
    static glm::vec2 Measure(std::string_view text, int fontSize, bool bold);
    // The text with '\n' put between words where a line would grow wider than `width`; the
    // text's own line breaks stay. A width of 0 or less leaves the text as it is.
    static std::string Wrap(std::string_view text, int fontSize, bool bold, float width);

private:
    // The last layout, kept so a text that does not change is not wrapped again every frame.
    struct Layout {
        std::string source;
        int size = 0;
        float width = 0;
        bool bold = false;
        std::string lines;
    };
    mutable Layout layout_;
};

}  // namespace engine
