#pragma once
// The persistent test overlay: two buttons, shown only in a debug run, that open the ad SDK's
// mediation debugger and the remote-values test screen.
#include "engine/core/Object.h"
#include "game/data/Singleton.h"

namespace engine {
class GameObject;
}

namespace Vex::UnitTest {

class GlobalCanvas : public ::Utils::Singleton<GlobalCanvas> {
public:
    engine::Handle<engine::GameObject> testBtn;
    engine::Handle<engine::GameObject> remoteValueBtn;

    void Start() override;

    // Bound to testBtn.
    void OpenTestSuit();
    // Bound to remoteValueBtn.
    void OpenRemoteValue();
};

}  // namespace Vex::UnitTest
