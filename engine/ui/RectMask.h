#pragma once
// Clips drawing and hit testing of its object's subtree to the object's rectangle (its bounds
// when rotated).
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
