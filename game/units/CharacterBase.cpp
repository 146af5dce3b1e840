/*
 * Keeps the side, stats, state and target that both kinds of unit share, and runs the common part
 * of a hit. Inject and ConfigureTemplate supply the services and template values, then Start sets
 * Idle and leaves the stats to the derived InitStats. ApplyHit lowers hp, pays coins, updates the
 * bars and, on the killing hit, enters Dead and asks for the win check. In Dead, further hits and
 * DoWin do nothing.
 */
#include "game/units/CharacterBase.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/data/DBController.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/CoinMath.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/CharacterUtils.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ITargetChooser.h"
#include "game/units/ManagementCharacterInfo.h"

namespace {

constexpr float kCoinTextRise = 200.0f;
constexpr float kCoinTextSeconds = 1.0f;
const glm::vec3 kCoinTextLift{0.0f, 0.5f, 0.0f};

}  // namespace

CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

void CharacterBase::Inject(engine::di::Resolver& resolver) {
    boardSetup = engine::Handle<BoardSetup>(&resolver.Resolve<BoardSetup>());
    effectHandler = engine::Handle<EffectHandler>(&resolver.Resolve<EffectHandler>());
    effectController = engine::Handle<EffectController>(&resolver.Resolve<EffectController>());
    // ICharacterAnimation is a plain interface with no engine base class, so it is held by an
    // InterfaceHandle instead of an engine::Handle.
    anim = InterfaceHandle<ICharacterAnimation>(&resolver.Resolve<ICharacterAnimation>());
    targetChooser = InterfaceHandle<ITargetChooser>(&resolver.Resolve<ITargetChooser>());
    characterInfoManager =
        engine::Handle<ManagementCharacterInfo>(&resolver.Resolve<ManagementCharacterInfo>());
    gamePlayController =
        engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
    currencyController =
        engine::Handle<CurrencyController>(&resolver.Resolve<CurrencyController>());
}

void CharacterBase::ConfigureTemplate(CharacterRange range, const CharacterInfoAttribute& stats,
                                      CharacterHealBar* hpBar, engine::NavMeshAgent* agent) {
    characterRange = range;
    info = stats;
    barHp = engine::Handle<CharacterHealBar>(hpBar);
    navMeshAgent = engine::Handle<engine::NavMeshAgent>(agent);
}

void CharacterBase::Awake() {}

void CharacterBase::Start() {
    state = CharacterState::Idle;
    InitStats();
}

void CharacterBase::OnSetEnemyTeam() {}

// The default neither moves the unit nor calls onComplete; a kind that needs either must override
// it.
void CharacterBase::MoveTo(glm::vec3, std::function<void()>) {}

void CharacterBase::RefreshHpBarSprite() {
    if (barHp) barHp->ChangeSpriteHp(team);
}

float CharacterBase::GetHp() {
    return info.hp;
}

float CharacterBase::GetDamage() {
    return info.damage;
}

void CharacterBase::OnDestroy() {}

void CharacterBase::RetargetAndAttack() {
    // Without a chooser the target becomes null and Attack is still called, so each Attack
    // override must accept null.
    target = engine::Handle<CharacterBase>(
        targetChooser ? targetChooser->GetCharacterNearest(this, team) : nullptr);
    Attack(target.get());
}

void CharacterBase::DoWin() {
    if (state == CharacterState::Dead) return;
    if (anim) anim->SwitchToWinAnim();
}

void CharacterBase::SetTeam(Team newTeam) {
    // Stored before the hook and the bar refresh, as both may read the new side. Setting TeamA
    // again runs the hook again.
    team = newTeam;
    if (team == Team::TeamA) OnSetEnemyTeam();
    RefreshHpBarSprite();
}

void CharacterBase::ShowCurrencyCollectEffect(float damage) {
    // Only a hit on a player's unit pays nothing; one on a unit still at NotInit goes on like an
    // enemy's.
    if (team == Team::TeamB) return;
    GamePlayController* gamePlay = gamePlayController.get();
    // Stays 0 when the currency or match controller is absent, and the rising text is then still
    // shown for that zero amount.
    int64_t amount = 0;
    if (currencyController && gamePlay)
        amount = currencyController->GetCurrencyFromDamage(damage, gamePlay->EnemyTotalMaxHp());
    if (gamePlay) gamePlay->CoinEarned = CoinMath::Add(gamePlay->CoinEarned, amount);
    if (DBController* db = DBController::Instance()) {
        // Balance and lifetime total rise together, on the disk too: one save.
        const auto saved = DBController::SaveTogether();
        // Both setters have to run while `saved` is in scope, so keep them inside this block.
        db->COIN(CoinMath::Add(db->COIN(), amount));
        db->TOTAL_COIN(CoinMath::Add(db->TOTAL_COIN(), amount));
    }
    if (gamePlay) gamePlay->UpdateCoin();
    if (effectHandler)
        effectHandler->ShowTextMoveUp(engine::Format("${0}", CoinFormatter::FormatCoin(amount)),
                                      transform().position() + kCoinTextLift, kCoinTextRise,
                                      kCoinTextSeconds);
}

bool CharacterBase::ApplyHit(float damage, float maxHp) {
    if (state == CharacterState::Dead) return false;
    // hp changes first because the bar share below is worked out from it: 120 hp hit for 90 leaves
    // 30, and with maxHp 120 the bar shows 0.25.
    info.hp = units::HpAfterHit(info.hp, damage);
    // Takes the full damage, not the hp lost: a hit of 50 on a unit with 10 hp is rewarded as 50.
    ShowCurrencyCollectEffect(damage);
    if (barHp) barHp->SetHpBar(units::HpShare(info.hp, maxHp));
    if (gamePlayController) gamePlayController->UpdateBattleTotalHealBar(team);
    if (info.hp > 0) return false;
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);
    // Set before CheckWinFail, so the unit already counts as Dead when that check runs. It also
    // makes later hits return false at the top, so true is returned once per death.
    state = CharacterState::Dead;
    if (barHp) barHp->HideHpBar();
    if (anim) anim->SwitchToDeadAnim();
    if (gamePlayController) gamePlayController->CheckWinFail(team);
    return true;
}

void CharacterBase::CopyStatsRow() {
    if (!characterInfoManager) return;
    if (const CharacterInfoAttribute* row =
            characterInfoManager->GetCharacterInfoFromPoolData(*this)) {
        // Three fields are copied one by one, which leaves the level from the template untouched.
        // With no row, all the template's stats stay.
        info.damage = row->damage;
        info.defense = row->defense;
        info.hp = row->hp;
    }
}

void CharacterBase::ScheduleFaceEnemySide() {
    Invoke([this] { FaceEnemySide(); }, units::kFaceEnemyDelay);
}

// Turns the unit's own transform, so it works before the unit has started.
void CharacterBase::FaceEnemySide() {
    transform().SetEulerAngles(units::kEnemyFacing);
}
