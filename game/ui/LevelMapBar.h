#pragma once
// The heads-up strip with the level number, one dot per level of the current block and the
// pictures of the current and the next environment. It also decides when a new block's
// environment is unlocked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/units/InterfaceHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class IEnvironmentController;
class UIController;

class LevelMapBar : public engine::Component {
public:
    // Where a level stands: its place in its block, its block, and the current and next
    // environment indexes clamped to the pictures there are.
    struct Place {
        int p = 0;
        int b = 0;
        int c = 0;
        int n = 0;
    };
    // levelsPerBlock and environments below 1 count as 1, so no data can divide by zero.
    static Place PlaceOf(int level, int levelsPerBlock, int environments);

    struct Scene {
        engine::Image* imgCurrentEnv = nullptr;
        engine::Image* imgNextEnv = nullptr;
        std::vector<engine::Image*> lstLevelMap;
        engine::Text* txtLevel = nullptr;
        engine::SpriteRef sprLevelUnlocked;
        engine::SpriteRef sprLevelCurrent;
        engine::SpriteRef sprLevelLock;
        std::vector<engine::SpriteRef> lstEnvSprites;
    };
    void ConfigureScene(const Scene& scene);

    void Inject(engine::di::Resolver& resolver) override;
    // For scenes and tests built without a container.
    void SetDependencies(IEnvironmentController* environment, UIController* ui);

    void UpdateUI();
    void UpdateLevelUI(int level);
    void ShowPopupNewEnv();
    void Hide();
    void Show();

    Place Current() const;
    int LevelsPerBlock() const { return int(lstLevelMap.size()); }
    int EnvironmentCount() const { return int(lstEnvSprites.size()); }
    engine::Image* ImgCurrentEnv() const { return imgCurrentEnv.get(); }
    engine::Image* ImgNextEnv() const { return imgNextEnv.get(); }
    engine::Image* Dot(int index) const;
    engine::Text* TxtLevel() const { return txtLevel.get(); }

private:
    engine::SpriteRef EnvSprite(int index) const;

    engine::Handle<engine::Image> imgCurrentEnv;
    engine::Handle<engine::Image> imgNextEnv;
    std::vector<engine::Handle<engine::Image>> lstLevelMap;
    engine::Handle<engine::Text> txtLevel;
    engine::SpriteRef sprLevelUnlocked;
    engine::SpriteRef sprLevelCurrent;
    engine::SpriteRef sprLevelLock;
    std::vector<engine::SpriteRef> lstEnvSprites;
    InterfaceHandle<IEnvironmentController> environmentController;
    engine::Handle<UIController> uiController;
};
