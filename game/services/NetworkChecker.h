#pragma once
// Asks the device once every recheckTime seconds of real time whether the internet is reachable
// and announces the answer on the event hub as ShowNetworkError (true: unreachable). The checks
// go on while the game's time is stopped. The object survives scene loads, its popup with it.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/data/Singleton.h"

class NetworkCheckerHub;

class NetworkChecker : public Vex::Utils::Singleton<NetworkChecker> {
public:
    float recheckTime = 1;

    // What the scene sets: the popup that listens to the checks (may be null).
    void ConfigureScene(NetworkCheckerHub* hub);
    NetworkCheckerHub* Hub() const { return _networkCheckerHub.get(); }

    void CheckNetwork();
    // The device's answer; reachable when no reachability service is installed.
    static bool IsInternetReachable();

    void Start() override;

private:
    engine::Routine CheckLoop();

    engine::Handle<NetworkCheckerHub> _networkCheckerHub;
};
