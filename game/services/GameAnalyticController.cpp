/*
 * Start creates the first-open flag and the remote configuration, fetches the SDK and calls Init,
 * which initializes the SDK at once or, on iOS, leaves that to the tracking answer. Both routes
 * end in InitializeAndScheduleFirstOpen, which queues the first-open event for half a second
 * later. Callers read remote values through CurrentRemote, which falls back to one shared set of
 * defaults.
 */
#include "game/services/GameAnalyticController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/GameAnalyticRemoteTestUI.h"
#include "game/services/Services.h"
#include "game/services/TemplateResources.h"
#include "platform/analytics/IAnalytics.h"

namespace Vex::Analytic {

using platform::analytics::TrackingAuthorization;
using RemoteConfig::GameAnalyticRemoteConfig;

namespace {

// What readers see before the controller has started: the constructor defaults, never updated.
const GameAnalyticRemoteConfig& Defaults() {
    // A function-local static is built on the first call and lives until the program exits, so the
    // references handed out stay valid.
    static const GameAnalyticRemoteConfig defaults{GameAnalyticRemoteConfig::Detached{}};
    return defaults;
}

}  // namespace

const GameAnalyticRemoteConfig& GameAnalyticController::Remote() const {
    return remoteConfig_ ? *remoteConfig_ : Defaults();
}

const GameAnalyticRemoteConfig& GameAnalyticController::CurrentRemote() {
    const GameAnalyticController* controller = Instance();
    return controller ? controller->Remote() : Defaults();
}

void GameAnalyticController::Start() {
    prefsData_ = std::make_unique<FirstOpenPrefs>();
    // The constructor subscribes to SDK updates, so making it before Init puts the handler in
    // place before Initialize is called below.
    remoteConfig_ = std::make_unique<GameAnalyticRemoteConfig>();
    sdk_ = Services::Analytics();
    if (sdk_) {
        sdk_->SetManualSessions(false);
        if (runsOnIos)
            trackingListener_ = sdk_->onTrackingAuthorization.Add(
                [this](TrackingAuthorization answer) { OnTrackingAuthorization(answer); });
    }
    Init();
}

void GameAnalyticController::OnDestroy() {
    // The listener captures this, so it has to be removed before the controller is gone. An ID of
    // 0 stands for no listener, as on platforms other than iOS.
    if (sdk_ && trackingListener_) sdk_->onTrackingAuthorization.Remove(trackingListener_);
    trackingListener_ = 0;
}

void GameAnalyticController::Init() {
    if (runsOnIos) return;
    InitializeAndScheduleFirstOpen();
}

void GameAnalyticController::InitializeAndScheduleFirstOpen() {
    if (sdk_) sdk_->Initialize();
    Invoke([this] { SendFirstOpen(); }, kFirstOpenDelay);
}

void GameAnalyticController::OnTrackingAuthorization(TrackingAuthorization answer) {
    switch (answer) {
        case TrackingAuthorization::NotDetermined:
            TrackingAnsweredNotDetermined();
            break;
        case TrackingAuthorization::Restricted:
            TrackingAnsweredRestricted();
            break;
        case TrackingAuthorization::Denied:
            TrackingAnsweredDenied();
            break;
        case TrackingAuthorization::Authorized:
            TrackingAnsweredAuthorized();
            break;
    }
}

void GameAnalyticController::SendFirstOpen() {
    // This method is public and can be called before Start has made the flag.
    if (!prefsData_) return;
    const bool firstOpen = prefsData_->isFirstOpen();
    const CustomFields fields{{"is_first_open", std::string(firstOpen ? "true" : "false")}};
    AnalyticsEvents::SendDesignEvent("is_first_open", fields);
    // Cleared only after the flag was read for the event; in the other order the first launch
    // would report false too.
    prefsData_->SetFirstOpen(false);
}

void GameAnalyticController::UnitTest() {
    // Taken once, so the screen gets the values as they were at this moment.
    const auto listing = Remote().UnitTest();
    engine::TemplateRef screen = TemplateResources::Find("GARemoteUnitTest");
    if (!screen) return;
    engine::GameObject& copy = engine::Instantiate(screen);
    if (auto* ui = copy.GetComponent<RemoteConfig::GameAnalyticRemoteTestUI>()) ui->Spawn(listing);
}

}  // namespace Vex::Analytic
