#pragma once
// The designer switch: when on, the loading scene opens the design scene instead of the game
// scene. Fixed by the build; one persistent instance per run.
#include "game/data/Singleton.h"

class DesignerChecker : public Utils::Singleton<DesignerChecker> {
public:
    bool areYouTolm = false;

    bool AreYouTolm() const { return areYouTolm; }

    // The live instance's switch; off when there is none. What the loading scene's
    // designerSwitch reads.
    static bool IsDesignerOn() {
        const DesignerChecker* checker = Instance();
        return checker && checker->AreYouTolm();
    }
};
