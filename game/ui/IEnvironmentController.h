#pragma once
// What the match controller and the level map bar see of the environment switcher.
class IEnvironmentController {
public:
    virtual ~IEnvironmentController() = default;
    // Exactly the environment saved as ENV_UNLOCKED_ID is active.
    virtual void ChangeEnvironment() = 0;
    // The saved environment's Halloween decorations follow the remote theme.
    virtual void ActiveSkinHalloween() = 0;
};
