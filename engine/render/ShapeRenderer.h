#pragma once
// What the world draws for an object: a flat-shaded or lit primitive at the object's transform,
// with an optional label (a unit's level) at its projected centre.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class ShapeKind {
    Quad,      // flat on the object's local XZ plane (board cells); drawn under everything else
    Box,       // size = full extents
    Sphere,    // diameter = size.x
    Capsule,   // diameter = size.x, full height = size.y, along the object's up axis
    Cylinder,  // diameters size.x / size.z, height = size.y, along the object's up axis
    Disc,      // a cylinder of no height: diameters size.x / size.z
};

class ShapeRenderer : public Component {
public:
    ShapeKind kind = ShapeKind::Box;
    Color color = Color::White();
    glm::vec3 size{1.0f};    // local units, scaled by the transform
    glm::vec3 offset{0.0f};  // of the shape's centre, in local units
    bool visible = true;
    // Pulls the shape this many world units toward the camera when ordering, so a marker can sit
    // on top of a cell at the same depth.
    float sortBias = 0;

    std::string label;
    Color labelColor = Color::White();
    float labelScale = 1;  // 1: about the shape's projected radius tall
};

// A health bar that hangs over an object and always faces the screen.
class WorldBar : public Component {
public:
    float fill = 1;  // 0..1, clamped when drawn
    Color fillColor{0.3f, 0.85f, 0.3f, 1};
    Color backColor{0.15f, 0.15f, 0.15f, 0.85f};
    Color borderColor = Color::Clear();  // a one-pixel frame when not transparent
    float width = 1.0f;                  // world units at the bar's depth
    float height = 0.15f;
    glm::vec3 offset{0.0f, 1.5f, 0.0f};  // world units from the object's position
    bool visible = true;
};

}  // namespace engine
