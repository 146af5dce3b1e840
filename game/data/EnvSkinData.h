#pragma once
// One environment of the environment controller's list, in the order of ENV_UNLOCKED_ID.
#include <vector>

#include "engine/core/GameObject.h"

struct EnvSkinData {
    engine::Handle<engine::GameObject> env;  // active only for the current environment
    // Active only under the Halloween theme.
    std::vector<engine::Handle<engine::GameObject>> lstHalloween;
};
