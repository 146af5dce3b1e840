#pragma once
// Decides once per game scene whether the reward character of the theme flies, sends it after a
// random 3 to 7 s of game time, and takes it away when the battle starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class CharacterRewardAds;

class CharacterAdsController : public engine::Component {
public:
    static constexpr float kMinDelay = 3.0f;
    static constexpr float kMaxDelay = 7.0f;

    // What the scene sets.
    void ConfigureScene(CharacterRewardAds* dragon, CharacterRewardAds* witch);

    void Start() override;

    void EndFly();
    engine::Routine DelayFly(float delay);

    int Theme() const { return theme; }
    // Whether this scene's start sent the character on a flight, and after how long.
    bool FlightScheduled() const { return flightScheduled; }
    float FlightDelay() const { return flightDelay; }

private:
    // The character of `theme`: the witch for 0, the dragon otherwise.
    CharacterRewardAds* Current() const;

    engine::Handle<CharacterRewardAds> characterDragon;
    engine::Handle<CharacterRewardAds> characterWitch;
    int theme = 0;
    bool flightScheduled = false;
    float flightDelay = 0;
};
