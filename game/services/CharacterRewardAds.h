#pragma once
// One flying reward character: its model crosses the screen once, and a tap on it offers three
// times the level's coin value for a rewarded ad.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class UIController;

class CharacterRewardAds : public engine::Component {
public:
    static constexpr float kFlyDuration = 10.0f;
    // Multiple of the level's coin value offered for the ad.
    static constexpr int64_t kRewardMultiplier = 3;

    // What the scene sets.
    struct Fields {
        engine::Animator* anim = nullptr;
        engine::Transform* tfmModel = nullptr;
        engine::Transform* tfmPointStart = nullptr;
        engine::Transform* tfmPointEnd = nullptr;
    };
    void ConfigureScene(const Fields& fields);

    void Inject(engine::di::Resolver& resolver) override;

    // Puts the model at the start point and slides its x to the end point's x.
    void Move();
    void DisableCharacterReward();
    // The tap, passed on by the touch input.
    void OnCharacterRewardClick();

    // The offer for the saved level: 3 × the value of the coin table's row at list position
    // LEVEL, the last row past the end of the table; none for an empty table.
    static std::optional<int64_t> RewardForLevel(int level);

    engine::Transform* Model() const;

private:
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Transform> tfmModel;
    engine::Handle<engine::Transform> tfmPointStart;
    engine::Handle<engine::Transform> tfmPointEnd;
    engine::Handle<UIController> uiController;
};
