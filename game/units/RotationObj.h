#pragma once
// Turns a decorative object about its own forward axis, in degrees per second.
#include "engine/core/Component.h"

class RotationObj : public engine::Component {
public:
    float speed = 0;

protected:
    void Update() override;
};
