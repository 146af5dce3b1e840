#pragma once
// Shows the picture of the environment the level map has just unlocked.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/ui/IPopup.h"

namespace engine {
class Image;
}

class NewEnvPopup : public IPopup {
public:
    void ConfigureScene(std::vector<engine::SpriteRef> envSprites, engine::Image* avatar);

    // `data` is not used.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    void ClosePopup();

    engine::Image* ImgAvatarEnv() const { return imgAvatarEnv.get(); }

private:
    std::vector<engine::SpriteRef> lstEnvSprites;
    engine::Handle<engine::Image> imgAvatarEnv;
};
