/*
 * Matches the scenery objects to the saved environment id and the decorations to the remote theme.
 * Both methods read their inputs afresh and keep nothing, so they must be called again after the
 * id or the theme changes.
 */
#include "game/ui/EnvironmentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DBController.h"
#include "game/gameplay/GameTheme.h"
#include "game/services/GameAnalyticController.h"

namespace {
int SavedEnvironment() {
    const DBController* db = DBController::Instance();
    // Without a database the first environment counts as the saved one.
    return db ? db->ENV_UNLOCKED_ID() : 0;
}
}  // namespace

void EnvironmentController::ChangeEnvironment() {
    const int current = SavedEnvironment();
    // Each entry is set on or off, so the previous scenery goes away without being remembered.
    for (size_t i = 0; i < lstEnv.size(); ++i)
        if (engine::GameObject* env = lstEnv[i].env.get()) env->SetActive(int(i) == current);
}

void EnvironmentController::ActiveSkinHalloween() {
    const int theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    const int current = SavedEnvironment();
    if (current < 0 || size_t(current) >= lstEnv.size()) {
        engine::Log::Error("EnvironmentController: no environment {0} of {1}", current,
                           lstEnv.size());
        return;
    }
    const bool halloween = theme == int(GameTheme::Halloween);
    // Other environments' decorations keep their state.
    for (const auto& decoration : lstEnv[size_t(current)].lstHalloween)
        if (engine::GameObject* go = decoration.get()) go->SetActive(halloween);
}
