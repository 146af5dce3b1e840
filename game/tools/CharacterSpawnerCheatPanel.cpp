/*
 * Gives each usable button the level of its place in the list and routes its press to
 * OnSpawnLevelClick, which does nothing here and is virtual so that a subclass can choose the unit
 * kind. The buttons must be set before Start runs Init.
 */
#include "game/tools/CharacterSpawnerCheatPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/gameplay/GamePlayController.h"
#include "game/tools/CharacterSpawnerButton.h"

void CharacterSpawnerCheatPanel::ConfigureScene(
    const std::vector<CharacterSpawnerButton*>& buttons) {
    btns.clear();
    for (CharacterSpawnerButton* button : buttons)
        btns.push_back(engine::Handle<CharacterSpawnerButton>(button));
}

void CharacterSpawnerCheatPanel::Inject(engine::di::Resolver& resolver) {
    gamePlayController =
        engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
}

void CharacterSpawnerCheatPanel::Init() {
    // The button callbacks hold a handle instead of a bare this, so a press that comes after the
    // panel is gone is ignored.
    const engine::Handle<CharacterSpawnerCheatPanel> self(this);
    for (size_t i = 0; i < btns.size(); ++i) {
        CharacterSpawnerButton* button = btns[i].get();
        // An unset slot still uses up its number: if the second is empty, the first and third get
        // levels 1 and 3.
        if (!button) continue;
        // Index 7 is the last with a level, 8; index 8 is logged as button 9 and hidden.
        if (i >= static_cast<size_t>(kMaxButtons)) {
            // No unit exists above the last level; such a button would only fail.
            engine::Log::Warning("CharacterSpawnerCheatPanel: button {0} has no level", i + 1);
            button->gameObject().SetActive(false);
            continue;
        }
        button->Init(static_cast<int>(i) + 1, [self](int level) {
            if (CharacterSpawnerCheatPanel* panel = self.get()) panel->OnSpawnLevelClick(level);
        });
    }
}
