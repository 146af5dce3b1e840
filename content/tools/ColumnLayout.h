#pragma once
// Stacks the active children of a UI element top to bottom, centred, each at its own height.
// Children may come and go at any time; the stack is laid out again before every render.
#include "engine/core/Component.h"

namespace content::tools {

class ColumnLayout : public engine::Component {
public:
    float spacing = 10.0f;
    float paddingTop = 0.0f;

    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace content::tools
