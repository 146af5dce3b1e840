#pragma once
// A graphic drawn as the triangles its owner lays out in its element's own space (pivot at the
// origin), each corner with its own colour. For shapes that must stay sharp at any size: scaling
// the element scales exact geometry, where a picture would show its pixels.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct UiMeshVertex {
    glm::vec2 position;
    Color color;
};

class UiMesh : public Graphic {
public:
    // Three vertices a triangle; an incomplete last one is not drawn.
    void SetTriangles(std::vector<UiMeshVertex> triangles) {
        triangles_ = std::move(triangles);
        ++revision_;
    }
    const std::vector<UiMeshVertex>& triangles() const { return triangles_; }
    // Changes with every new set of triangles, so a renderer can tell a frame that kept them.
    std::uint64_t revision() const { return revision_; }

private:
    std::vector<UiMeshVertex> triangles_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
