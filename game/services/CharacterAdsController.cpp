/*
 * Start reads the remote configuration and the match counter, then either returns or starts the
 * DelayFly routine, which calls Move on the theme's character. The counter lives in SessionStats,
 * outside this component, and goes back to 0 whenever a flight is scheduled. EndFly hides the
 * character that Current() picks.
 */
#include "game/services/CharacterAdsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DBController.h"
#include "game/gameplay/SessionStats.h"
#include "game/services/CharacterRewardAds.h"
#include "game/services/GameAnalyticController.h"

namespace {

void SetCharacterActive(CharacterRewardAds* character, bool on) {
    if (character) character->gameObject().SetActive(on);
}

}  // namespace

void CharacterAdsController::ConfigureScene(CharacterRewardAds* dragon, CharacterRewardAds* witch) {
    characterDragon = engine::Handle<CharacterRewardAds>(dragon);
    characterWitch = engine::Handle<CharacterRewardAds>(witch);
}

CharacterRewardAds* CharacterAdsController::Current() const {
    return theme == 0 ? characterWitch.get() : characterDragon.get();
}

void CharacterAdsController::Start() {
    const auto& remote = Vex::Analytic::GameAnalyticController::CurrentRemote();
    // Returning here leaves theme at 0 and both characters as the scene set them.
    if (!remote.IsCharAds()) return;
    theme = remote.ThemeGame();
    const int numFlyAds = remote.NumFlyAds();
    SetCharacterActive(characterWitch.get(), theme == 0);
    SetCharacterActive(characterDragon.get(), theme == 1);
    engine::Log::Info("=======: {0}", SessionStats::matchesSinceFlyAd);
    const float delay = engine::Random::Range(kMinDelay, kMaxDelay);
    DBController* db = DBController::Instance();
    // A failed level sends the character whatever the counter says. Otherwise the counter must
    // equal numFlyAds: with 5, a count of 4 returns and stays 4.
    if (db && db->IS_FAIL_CUR_LEVEL()) {
        SessionStats::matchesSinceFlyAd = 0;
    } else {
        if (SessionStats::matchesSinceFlyAd != numFlyAds) return;
        SessionStats::matchesSinceFlyAd = 0;
    }
    flightScheduled = true;
    flightDelay = delay;
    StartRoutine(DelayFly(delay));
}

void CharacterAdsController::EndFly() {
    if (CharacterRewardAds* character = Current()) character->DisableCharacterReward();
}

engine::Routine CharacterAdsController::DelayFly(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The character is looked up after the wait, and a null result skips the flight.
    if (CharacterRewardAds* character = Current()) character->Move();
}
