/*
 * Decides once, at Start, whether the two test buttons are visible, and forwards their clicks to
 * the ad service and the analytics controller. Start does not disable the handlers themselves, so
 * each checks for its service when called and logs a warning if there is none.
 */
#include "game/tools/GlobalCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/Services.h"
#include "game/tools/DebugMode.h"
#include "platform/ads/IAdMediation.h"

namespace Vex::UnitTest {

void GlobalCanvas::Start() {
    // Read once and applied to both buttons, so they are shown or hidden together.
    const bool shown = TestButtonsShown();
    if (auto* b = testBtn.get()) b->SetActive(shown);
    if (auto* b = remoteValueBtn.get()) b->SetActive(shown);
}

void GlobalCanvas::OpenTestSuit() {
    if (auto ads = Services::Ads())
        ads->OpenDebugScreen();
    else
        engine::Log::Warning("GlobalCanvas: no ad SDK to show its mediation debugger");
}

void GlobalCanvas::OpenRemoteValue() {
    if (auto* analytics = Vex::Analytic::GameAnalyticController::Instance())
        analytics->UnitTest();
    else
        engine::Log::Warning("GlobalCanvas: no analytics controller for the remote values");
}

}  // namespace Vex::UnitTest
