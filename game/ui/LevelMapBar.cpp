/*
 * Turns the saved level into a place within its block, draws the strip from it and unlocks the
 * environment of a newly reached block. UpdateUI and ShowPopupNewEnv both take the place from
 * Current, so the picture and the unlock agree. The block size and the environment count are the
 * lengths of the lists that ConfigureScene fills, so it has to run first.
 */
#include "game/ui/LevelMapBar.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/ui/IEnvironmentController.h"
#include "game/ui/UIController.h"

LevelMapBar::Place LevelMapBar::PlaceOf(int level, int levelsPerBlock, int environments) {
    const int n = std::max(levelsPerBlock, 1);
    const int last = std::max(environments, 1) - 1;
    // Levels start at 1; a saved level below that counts as the first.
    const int index = std::max(level - 1, 0);
    Place place;
    // With 5 levels per block and 3 environments, level 12 has index 11, which gives p 1, b 2 and
    // c 2; n would be 3 but is clamped to 2, so the last environment is also its own next.
    place.p = index % n;
    place.b = index / n;
    place.c = std::clamp(place.b, 0, last);
    place.n = std::clamp(place.b + 1, 0, last);
    return place;
}

void LevelMapBar::ConfigureScene(const Scene& scene) {
    imgCurrentEnv = engine::Handle<engine::Image>(scene.imgCurrentEnv);
    imgNextEnv = engine::Handle<engine::Image>(scene.imgNextEnv);
    // Emptied first, so a second call replaces the dots; extra ones would change the block size.
    lstLevelMap.clear();
    for (engine::Image* dot : scene.lstLevelMap) lstLevelMap.emplace_back(dot);
    txtLevel = engine::Handle<engine::Text>(scene.txtLevel);
    sprLevelUnlocked = scene.sprLevelUnlocked;
    sprLevelCurrent = scene.sprLevelCurrent;
    sprLevelLock = scene.sprLevelLock;
    lstEnvSprites = scene.lstEnvSprites;
}

void LevelMapBar::Inject(engine::di::Resolver& resolver) {
    environmentController =
        InterfaceHandle<IEnvironmentController>(&resolver.Resolve<IEnvironmentController>());
    uiController = engine::Handle<UIController>(&resolver.Resolve<UIController>());
}

void LevelMapBar::SetDependencies(IEnvironmentController* environment, UIController* ui) {
    environmentController = InterfaceHandle<IEnvironmentController>(environment);
    uiController = engine::Handle<UIController>(ui);
}

LevelMapBar::Place LevelMapBar::Current() const {
    const DBController* db = DBController::Instance();
    return PlaceOf(db ? db->LEVEL() : 1, LevelsPerBlock(), EnvironmentCount());
}

engine::Image* LevelMapBar::Dot(int index) const {
    if (index < 0 || size_t(index) >= lstLevelMap.size()) return nullptr;
    return lstLevelMap[size_t(index)].get();
}

engine::SpriteRef LevelMapBar::EnvSprite(int index) const {
    // With no pictures set PlaceOf still returns index 0, which ends here as a null sprite.
    if (index < 0 || size_t(index) >= lstEnvSprites.size()) return nullptr;
    return lstEnvSprites[size_t(index)];
}

void LevelMapBar::UpdateUI() {
    const DBController* db = DBController::Instance();
    UpdateLevelUI(db ? db->LEVEL() : 1);
    const Place place = Current();
    if (engine::Image* image = imgCurrentEnv.get()) image->sprite = EnvSprite(place.c);
    if (engine::Image* image = imgNextEnv.get()) image->sprite = EnvSprite(place.n);
    for (int i = 0; i < LevelsPerBlock(); ++i) {
        engine::Image* dot = Dot(i);
        // For level 8 with 5 dots p is 2: dots 0 and 1 are unlocked, dot 2 is current, dots 3 and
        // 4 are locked.
        if (i < place.p) {
            if (dot) dot->sprite = sprLevelUnlocked;
        } else if (i == place.p) {
            if (dot) dot->sprite = sprLevelCurrent;
        } else {
            if (dot) dot->sprite = sprLevelLock;
            engine::Log::Info("level mod {0}", place.p);
        }
    }
}

void LevelMapBar::UpdateLevelUI(int level) {
    if (engine::Text* text = txtLevel.get()) text->text = engine::Format("LEVEL {0}", level);
}

void LevelMapBar::ShowPopupNewEnv() {
    DBController* db = DBController::Instance();
    if (!db) return;
    const Place place = Current();
    // Only the first level of a block can unlock, and level 1 is left out although its p is 0 too.
    // With 5 levels per block that means levels 6, 11 and so on.
    if (place.p != 0 || db->LEVEL() < 2) return;
    // Makes a repeated call on the same level harmless, and stops the popup once the last
    // environment is saved, since c is clamped there.
    if (db->ENV_UNLOCKED_ID() >= place.c) return;
    // Saved before the switch below, because an environment controller that reads the saved id
    // would otherwise activate the old scenery.
    db->ENV_UNLOCKED_ID(place.c);
    if (UIController* ui = uiController.get()) ui->OpenNewEnvPopup();
    if (IEnvironmentController* environment = environmentController.get()) {
        environment->ChangeEnvironment();
        environment->ActiveSkinHalloween();
    }
}

void LevelMapBar::Hide() {
    gameObject().SetActive(false);
}

void LevelMapBar::Show() {
    gameObject().SetActive(true);
}
