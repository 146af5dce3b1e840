#include "game/gameplay/GamePlayController.h"

#include "engine/di/Resolver.h"
#include "game/data/DBController.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/Vibration.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/EffectController.h"
#include "game/units/ITargetChooser.h"

namespace {

constexpr float kResultDelay = 3.0f;
constexpr long kWipeOutVibration = 1000;
constexpr int kPlayerCells = 15;

float TotalHp(const GamePlayController::CharacterList& list) {
    float total = 0;
    for (const engine::Handle<CharacterBase>& entry : list) {
        CharacterBase* unit = entry.get();
        if (unit && unit->State() != CharacterState::Dead) total += unit->GetHp();
    }
    return total;
}

}  // namespace

GamePlayController::GamePlayController() = default;
GamePlayController::~GamePlayController() = default;

void GamePlayController::Inject(engine::di::Resolver& resolver) {
    boardSetup = engine::Handle<BoardSetup>(resolver.TryResolve<BoardSetup>());
    targetChooser = InterfaceHandle<ITargetChooser>(resolver.TryResolve<ITargetChooser>());
    cameraController = engine::Handle<CameraController>(resolver.TryResolve<CameraController>());
    currencyController =
        engine::Handle<CurrencyController>(resolver.TryResolve<CurrencyController>());
    effectController = engine::Handle<EffectController>(resolver.TryResolve<EffectController>());
    screenFade = engine::Handle<UIScreenFade>(resolver.TryResolve<UIScreenFade>());
}

int GamePlayController::NumBlockNonFill() const {
    return kPlayerCells - static_cast<int>(_lstCharacterPlayer.size());
}

float GamePlayController::GetTotalHpEnemy() const {
    return TotalHp(_lstCharacterEnemy);
}

float GamePlayController::GetTotalHpPlayer() const {
    return TotalHp(_lstCharacterPlayer);
}

void GamePlayController::CheckWinFail(Team team) {
    if (isMatchOver) return;
    if (team == Team::TeamB)
        ++deadPlayerCount;
    else
        ++deadEnemyCount;
    DBController* db = DBController::Instance();
    const bool vibrate = db && db->IS_VIBRATE_ON();
    if (deadPlayerCount >= static_cast<int>(_lstCharacterPlayer.size())) {
        if (vibrate) Vibration::Vibrate(kWipeOutVibration);
        LogLevelEnd(false);
        Invoke([this] { FadeToFailResult(); }, kResultDelay);
        isMatchOver = true;
        if (db) db->IS_FAIL_CUR_LEVEL(true);
        PlayWinAnimation(_lstCharacterEnemy);
        return;
    }
    if (deadEnemyCount >= static_cast<int>(_lstCharacterEnemy.size())) {
        if (vibrate) Vibration::Vibrate(kWipeOutVibration);
        LogLevelEnd(true);
        LogFinishLevelMilestone();
        if (db) db->LEVEL(db->LEVEL() + 1);
        Invoke([this] { FadeToWinResult(); }, kResultDelay);
        if (db) db->IS_FAIL_CUR_LEVEL(false);
        isMatchOver = true;
        PlayWinAnimation(_lstCharacterPlayer);
    }
}

void GamePlayController::PlayWinAnimation(CharacterList& units) {
    for (const engine::Handle<CharacterBase>& entry : units)
        if (CharacterBase* unit = entry.get()) unit->DoWin();
}

void GamePlayController::StartAttacks() {
    // Walking copies: nothing a unit does when told to attack can disturb the walk.
    const CharacterList enemies = _lstCharacterEnemy;
    const CharacterList players = _lstCharacterPlayer;
    for (const CharacterList* list : {&enemies, &players}) {
        for (const engine::Handle<CharacterBase>& entry : *list) {
            CharacterBase* unit = entry.get();
            if (!unit) continue;
            CharacterBase* nearest =
                targetChooser ? targetChooser->GetCharacterNearest(unit, unit->GetTeam()) : nullptr;
            unit->Attack(nearest);
        }
    }
}

// The screen controller is built with the screens; until then the coin display and the team
// bars have nobody to tell.
void GamePlayController::UpdateBattleTotalHealBar(Team) {}

void GamePlayController::UpdateCoin() {}

void GamePlayController::LogLevelEnd(bool) {}

void GamePlayController::LogFinishLevelMilestone() {}

void GamePlayController::FadeToWinResult() {
    if (UIScreenFade* fade = screenFade.get())
        fade->FadeIn([self = engine::Handle<GamePlayController>(this)] {
            if (self.alive()) self->OpenWinResult();
        });
}

void GamePlayController::FadeToFailResult() {
    if (UIScreenFade* fade = screenFade.get())
        fade->FadeIn([self = engine::Handle<GamePlayController>(this)] {
            if (self.alive()) self->OpenFailResult();
        });
}

void GamePlayController::OpenWinResult() {}

void GamePlayController::OpenFailResult() {}
