#pragma once
// What a renderer needs to draw the UI: every visible Image and Text, in draw order, placed in
// screen pixels with its final colour. Nothing here knows a graphics API.
#include <array>
#include <cstdint>
#include <functional>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class GameObject;
class Runtime;

struct DrawItem {
    enum class Kind { Image, Text, Mesh };
    Kind kind = Kind::Image;
    const GameObject* object = nullptr;
    int sortOrder = 0;  // of the canvas

    // Exact placement: `local` (the element's own space, pivot at the origin; for an image the
    // part its picture covers) mapped by `localToScreen`.
    glm::mat3 localToScreen{1.0f};
    Rect local;
    // The same, for renderers that draw rotated rectangles: the unrotated rectangle in screen
    // pixels, centred where the element's centre lands, turned about its centre by `rotation`
    // degrees clockwise on screen. Corners: bottom-left, top-left, top-right, bottom-right.
    Rect rect;
    float rotation = 0;
    std::array<glm::vec2, 4> corners{};

    // Colour with the alpha of every enclosing CanvasGroup and the control's state tint.
    Color color;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped

    // Image
    const Sprite* sprite = nullptr;  // null: a plain colour rectangle
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    // Mesh: its triangles in the element's space (valid during the frame only) and their revision.
    const UiMesh* mesh = nullptr;
    std::uint64_t meshRevision = 0;

    // Text (valid during the callback only)
    std::string_view text;
    float fontSize = 0;  // screen pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // screen pixels; 0 for none
};

// Invisible elements are left out: inactive, disabled, scaled to nothing, fully transparent,
// empty fill or empty text.
void ForEachDrawable(const Runtime& rt, const std::function<void(const DrawItem&)>& fn);
std::vector<DrawItem> CollectDrawables(const Runtime& rt);  // text views not kept: tests only

struct UiVertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;        // sprite coordinates, (0,0) top-left
};
// Triangles (three vertices each) covering the filled part of an image item.
void BuildImageGeometry(const DrawItem& item, std::vector<UiVertex>& out);

}  // namespace engine
