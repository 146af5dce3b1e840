/*
 * Turns each team's total hp into a bar fill: the current total from the match controller divided
 * by the maximum taken in OnEnable. Until OnEnable has run with a controller set, both maxima are
 * 0 and so is each share. The controller and the bars are held by handle and checked before each
 * use, so a missing one skips the work.
 */
#include "game/units/TotalHealBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/gameplay/GamePlayController.h"
#include "game/units/HealSlideBar.h"

void TotalHealBar::Inject(engine::di::Resolver& resolver) {
    gamePlay = engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
}

void TotalHealBar::ConfigureScene(HealSlideBar* enemyBar, HealSlideBar* playerBar) {
    enemyHealBar = engine::Handle<HealSlideBar>(enemyBar);
    playerHealBar = engine::Handle<HealSlideBar>(playerBar);
}

void TotalHealBar::SetGamePlay(GamePlayController* controller) {
    gamePlay = engine::Handle<GamePlayController>(controller);
}

float TotalHealBar::Share(float hp, float max) {
    // Written as a negation so that a NaN max is refused as well; max <= 0 would let it through.
    if (!(max > 0.0f)) return 0.0f;
    const float share = hp / max;
    // 30 of 120 gives 0.25; a NaN hp, or a quotient too large for a float, gives 0.
    return std::isfinite(share) ? share : 0.0f;
}

// Each activation replaces the maxima: a team enabled again at 60 of 100 hp is measured against
// 60, so the next update shows it full.
void TotalHealBar::OnEnable() {
    GamePlayController* game = gamePlay.get();
    if (!game) return;
    maxHpEnemy = game->GetTotalHpEnemy();
    maxHpPlayer = game->GetTotalHpPlayer();
    game->SetEnemyTotalMaxHp(maxHpEnemy);
    game->SetPlayerTotalMaxHp(maxHpPlayer);
}

void TotalHealBar::Show() {
    gameObject().SetActive(true);
}

void TotalHealBar::Hide() {
    gameObject().SetActive(false);
}

void TotalHealBar::UpdateHpBarForEnemy() {
    GamePlayController* game = gamePlay.get();
    if (!game) return;
    const float hp = game->GetTotalHpEnemy();
    const float share = Share(hp, maxHpEnemy);
    engine::Log::Info("total hp enemy = {0}, max = {1}", hp, maxHpEnemy);
    engine::Log::Info("fill amount = {0}", share);
    if (enemyHealBar) enemyHealBar->SetAmount(share);
}

void TotalHealBar::UpdateHpBarForPlayer() {
    GamePlayController* game = gamePlay.get();
    if (!game) return;
    if (playerHealBar) playerHealBar->SetAmount(Share(game->GetTotalHpPlayer(), maxHpPlayer));
}

// A missing bar also reads as 0, which the caller cannot tell from a real 0.
float TotalHealBar::GetFillAmountOf(Team team) const {
    const HealSlideBar* bar = team == Team::TeamB ? playerHealBar.get() : enemyHealBar.get();
    return bar ? bar->GetFillAmountPercent() : 0.0f;
}
