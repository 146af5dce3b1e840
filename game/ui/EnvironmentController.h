#pragma once
// The sceneries of the game scene, one per environment, and their Halloween decorations.
#include <vector>

#include "engine/core/Component.h"
#include "game/data/EnvSkinData.h"
#include "game/ui/IEnvironmentController.h"

class EnvironmentController : public engine::Component, public IEnvironmentController {
public:
    // What the scene sets: one entry per environment, in environment order.
    void ConfigureScene(std::vector<EnvSkinData> environments) { lstEnv = std::move(environments); }
    const std::vector<EnvSkinData>& LstEnv() const { return lstEnv; }

    void ChangeEnvironment() override;
    // An ENV_UNLOCKED_ID with no entry (saved data from another build) is logged and skipped.
    void ActiveSkinHalloween() override;

private:
    std::vector<EnvSkinData> lstEnv;
};
