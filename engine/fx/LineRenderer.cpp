/*
 * Edits and reads a polyline's points by index, and builds a world-space copy on request without
 * changing the stored points.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast, as a negative int would turn into a huge size_t.
    positions.resize(size_t(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '{0}': point {1} is outside 0..{2}", gameObject().name(), index,
                   positionCount() - 1);
        return;
    }
    positions[size_t(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[size_t(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    glm::mat4 m = transform().localToWorldMatrix();
    std::vector<glm::vec3> out;
    out.reserve(positions.size());
    // With w = 1 the matrix's translation applies; with 0 points would only be rotated and scaled.
    for (auto& p : positions) out.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
    return out;
}

}  // namespace engine
