#pragma once
// A polyline for the renderer to draw: points, widths and colours interpolated from start to end.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;  // false: positions are in the transform's local space
    bool loop = false;          // closes the line from the last point back to the first
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int positionCount() const { return int(positions.size()); }
    // Grows with points at the origin or drops the last ones; a negative count clears.
    void SetPositionCount(int count);
    // An index outside the line is logged and ignored (reads give the origin).
    void SetPosition(int index, const glm::vec3& p);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> WorldPositions() const;
};

}  // namespace engine
