/*
 * Move slides the model along x with a tween, and DisableCharacterReward kills that tween and
 * hides the model. A tap hides the model first, then works out the offer from the saved level and
 * hands the amount to the UI's popup; no coins are granted here. The tween is registered under the
 * model's instance ID, which is how the hiding code finds it again.
 */
#include "game/services/CharacterRewardAds.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/tween/TweenManager.h"
#include "game/data/DBController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/ui/CoinMath.h"
#include "game/ui/UIController.h"

void CharacterRewardAds::ConfigureScene(const Fields& fields) {
    anim = engine::Handle<engine::Animator>(fields.anim);
    tfmModel = engine::Handle<engine::Transform>(fields.tfmModel);
    tfmPointStart = engine::Handle<engine::Transform>(fields.tfmPointStart);
    tfmPointEnd = engine::Handle<engine::Transform>(fields.tfmPointEnd);
}

void CharacterRewardAds::Inject(engine::di::Resolver& resolver) {
    uiController = engine::Handle<UIController>(&resolver.Resolve<UIController>());
}

engine::Transform* CharacterRewardAds::Model() const {
    return tfmModel.get();
}

void CharacterRewardAds::Move() {
    engine::Transform* model = tfmModel.get();
    engine::Transform* start = tfmPointStart.get();
    engine::Transform* end = tfmPointEnd.get();
    if (!model || !start || !end) return;
    model->SetPosition(start->position());
    // The lambdas run on later frames, when the model may be gone, so they hold a handle and not
    // the raw pointer. With an empty handle the getter gives 0 and the setter does nothing.
    engine::Handle<engine::Transform> handle(model);
    engine::Runtime::Current()
        .tweens()
        .To<float>(
            model->GetInstanceID(), [handle] { return handle ? handle->position().x : 0.0f; },
            [handle](const float& x) {
                if (engine::Transform* t = handle.get()) {
                    // The position is read afresh so that only x changes; y and z keep what they
                    // have at that moment.
                    glm::vec3 p = t->position();
                    p.x = x;
                    t->SetPosition(p);
                }
            },
            end->position().x, kFlyDuration)
        .SetEase(engine::Ease::Linear);
}

void CharacterRewardAds::DisableCharacterReward() {
    engine::Transform* model = tfmModel.get();
    if (!model) return;
    engine::Runtime::Current().tweens().Kill(engine::TargetId(model->GetInstanceID()));
    model->gameObject().SetActive(false);
}

std::optional<int64_t> CharacterRewardAds::RewardForLevel(int level) {
    // The row at that list position, not the row of that level.
    const LevelCoinAttribute* row = CoinTables::RowAt(level);
    if (!row) return std::nullopt;
    // A row value of 50 makes an offer of 150.
    return CoinMath::Multiply(kRewardMultiplier, row->value);
}

void CharacterRewardAds::OnCharacterRewardClick() {
    DisableCharacterReward();
    DBController* db = DBController::Instance();
    // Without a database the level counts as 0, so the offer comes from list position 0.
    const int level = db ? db->LEVEL() : 0;
    const std::optional<int64_t> amount = RewardForLevel(level);
    if (!amount) {
        engine::Log::Warning("CharacterRewardAds: no coin row at position {0}", level);
        return;
    }
    if (UIController* ui = uiController.get()) ui->OpenWatchAdsPopup(*amount);
}
