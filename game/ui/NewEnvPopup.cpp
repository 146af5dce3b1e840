/*
 * Opens the popup, then picks the picture by the unlocked environment's saved id, which is an
 * index into the configured sprites.
 */
#include "game/ui/NewEnvPopup.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "game/data/DBController.h"

void NewEnvPopup::ConfigureScene(std::vector<engine::SpriteRef> envSprites, engine::Image* avatar) {
    lstEnvSprites = std::move(envSprites);
    imgAvatarEnv = engine::Handle<engine::Image>(avatar);
}

void NewEnvPopup::Open(const std::any& data, float duration, engine::Ease ease,
                       std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    const DBController* db = DBController::Instance();
    const int id = db ? db->ENV_UNLOCKED_ID() : 0;
    // The sign is tested before the cast, which would turn a negative id into a huge index. With
    // three sprites, ids 0 to 2 pass and 3 throws; an empty list throws for any id.
    if (id < 0 || size_t(id) >= lstEnvSprites.size())
        throw std::out_of_range(
            engine::Format("environment picture {0} of {1}", id, lstEnvSprites.size()));
    if (engine::Image* image = imgAvatarEnv.get()) image->sprite = lstEnvSprites[size_t(id)];
}

void NewEnvPopup::ClosePopup() {
    Close(kDuration, kCloseEase, {});
}
