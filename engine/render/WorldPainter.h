#pragma once
// Turns the world's drawable components into a sorted screen-space DrawList through a View.
#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

class LineRenderer;
class ParticleSystem;
class Runtime;
class ShapeRenderer;
class WorldBar;

namespace paint {

// Towards the light, in world space: from above, a little from the right and the front.
inline const glm::vec3 kLightDirection = glm::normalize(glm::vec3(0.35f, 1.0f, -0.45f));

// Darkens below 1, blends toward white above 1; alpha is kept.
Color Lit(Color c, float k);
float Lambert(const glm::vec3& worldNormal);
// Segments of a circle of a screen radius at the current quality level.
int CircleSegments(float pixelRadius);

// A shaded disc in screen space with its highlight up and to the left.
void ShadedCircle(DrawList& out, glm::vec2 center, float radius, Color color,
                  glm::vec2 highlight = {-0.3f, -0.35f});

// Each adds one item (nothing when the shape is hidden or behind the camera).
void Shape(const View& view, const ShapeRenderer& shape, DrawList& out);
void Bar(const View& view, const WorldBar& bar, DrawList& out);
// A strip a line's width wide, its colour blended along its length.
void Line(const View& view, const LineRenderer& line, DrawList& out);
// Every living particle as a small round dot, the burst ordered as one at the system's place.
void Particles(const View& view, const ParticleSystem& system, DrawList& out);

}  // namespace paint

// Every visible shape, bar, line and particle system of the runtime's active objects, sorted,
// after the paint preparations have run.
void PaintWorld(const View& view, const Runtime& runtime, DrawList& out);

}  // namespace engine
