#pragma once
// Where a UI element sits: the affine map from its own space (origin at its pivot) to canvas
// units, and its rectangle in that space. Shared by RectTransform, hit testing and drawing.
#include <glm/mat3x3.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

namespace ui {

struct Frame {
    glm::mat3 toCanvas{1.0f};
    Rect local;
};

// The canvas itself: its rectangle is the whole canvas, with the origin at the bottom-left.
Frame CanvasFrame(const Canvas& canvas);
// A child laid out in its parent's frame. An object without a RectTransform stretches over its
// parent. The child's Transform adds its local x/y offset, rotation and scale about the pivot.
Frame ChildFrame(const Frame& parent, const GameObject& child);
// The frame of any object, walking up to its canvas. Outside any canvas the screen counts as a
// canvas of one unit per pixel.
Frame FrameOf(const GameObject& go);
// False when the map squashes the element to nothing (a zero scale).
bool Invertible(const glm::mat3& m);
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p);
// Bounds of the transformed rectangle.
Rect Bounds(const glm::mat3& m, const Rect& r);

}  // namespace ui
}  // namespace engine
