#pragma once
// The base of every unit on the board, of either side and either kind, and the contracts a unit
// talks to: its animation and, for a ranged unit, its projectile.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/di/Factory.h"
#include "game/data/CharacterRange.h"
#include "game/data/DataCharacter.h"
#include "game/units/InterfaceHandle.h"

namespace engine {
class NavMeshAgent;
}

class BoardSetup;
class Block;
class CharacterHealBar;
class EffectHandler;
class EffectController;
class ManagementCharacterInfo;
class GamePlayController;
class CurrencyController;
class ITargetChooser;

// TeamA is the enemy side, TeamB the player's.
enum class Team : int32_t { NotInit = 0, TeamA = 1, TeamB = 2 };

// Move and Pick are declared for the saved numbers and never entered.
enum class CharacterState : int32_t { Idle = 0, Move = 1, Attack = 2, Dead = 3, Pick = 4 };

class ICharacterAnimation {
public:
    using AnimEvent = engine::MulticastDelegate<void()>;

    virtual ~ICharacterAnimation() = default;
    // Called by the attack clip at the moment of the blow or the shot.
    virtual AnimEvent& bindAnimEvent() = 0;
    virtual void bindAnimEvent(AnimEvent value) = 0;
    virtual void SwitchToIdleAnim() = 0;
    virtual void SwitchToDragAnim() = 0;
    virtual void SwitchToDeadAnim() = 0;
    virtual void SwitchToAttackAnim() = 0;
    virtual void SwitchToMoveAnim() = 0;
    virtual void SwitchToWinAnim() = 0;
};

class CharacterBase;

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual CharacterBase* ownerCharacter() const = 0;
    virtual void ownerCharacter(CharacterBase* owner) = 0;
    virtual ManagementCharacterInfo* calculationDamage() const = 0;
    virtual void calculationDamage(ManagementCharacterInfo* rule) = 0;
    virtual void Fired() = 0;
    virtual void DestroyWeapon() = 0;
};

class CharacterBase : public engine::Component {
public:
    // Made by the scene's container from the unit template bound under "ShortLevel{0}" or
    // "LongLevel{0}"; Create() returns the new unit with its injected fields filled.
    using CharacterFactory = engine::di::Factory<CharacterBase>;

    CharacterBase();
    ~CharacterBase() override;

    void Inject(engine::di::Resolver& resolver) override;

    // What the unit template sets, as an editor would: its kind, its level and the stats it
    // keeps when the stats table has no row for it.
    void ConfigureTemplate(CharacterRange range, const CharacterInfoAttribute& stats,
                           CharacterHealBar* hpBar, engine::NavMeshAgent* agent);

    virtual void Attack(CharacterBase* newTarget) = 0;
    virtual void MoveTo(glm::vec3 position, std::function<void()> onComplete);
    virtual void MoveByUpdate(glm::vec3 position, float speed) = 0;
    virtual void ReceiveDamage(float damage) = 0;
    virtual void MakeOutline(bool on) = 0;
    virtual void DropCharacter(Block& cell) = 0;
    virtual float GetHp();
    virtual float GetDamage();
    virtual void DoWin();

    CharacterRange Range() const { return characterRange; }
    CharacterState State() const { return state; }
    void SetTeam(Team newTeam);
    Team GetTeam() const { return team; }
    bool IsPlayerTeam() const { return team == Team::TeamB; }
    int GetLevel() const { return info.level; }
    float GetDefense() const { return info.defense; }
    int GetTypeCharacter() const { return characterRange == CharacterRange::Short ? 0 : 1; }
    void SetTarget(CharacterBase* unit) { target = engine::Handle<CharacterBase>(unit); }
    CharacterBase* GetTarget() const { return target.get(); }
    // The coin reward of one hit on this unit, with the hit's raw damage.
    void ShowCurrencyCollectEffect(float damage);

    // Read-only views for the screens and tests.
    const CharacterInfoAttribute& Info() const { return info; }
    ICharacterAnimation* Anim() const { return anim.get(); }
    CharacterHealBar* BarHp() const { return barHp.get(); }
    engine::NavMeshAgent* Agent() const { return navMeshAgent.get(); }

protected:
    void Awake() override;
    void Start() override;
    virtual void InitStats() = 0;
    virtual void OnSetEnemyTeam();
    virtual void RefreshHpBarSprite();
    void OnDestroy() override;
    virtual void RetargetAndAttack();
    // The hit sequence both kinds share (hp, coins, bars, death); true when this hit killed.
    bool ApplyHit(float damage, float maxHp);
    // Both kinds' stats copy: hp, damage and defense from the table row of this unit.
    void CopyStatsRow();
    // Both kinds turn to the player's side a moment after joining the enemy team.
    void ScheduleFaceEnemySide();
    void FaceEnemySide();

    Team team = Team::NotInit;
    CharacterRange characterRange = CharacterRange::Short;
    engine::Handle<CharacterBase> target;
    CharacterInfoAttribute info;
    InterfaceHandle<ICharacterAnimation> anim;
    engine::Handle<CharacterHealBar> barHp;
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    CharacterState state = CharacterState::Idle;
    engine::Handle<BoardSetup> boardSetup;
    InterfaceHandle<ITargetChooser> targetChooser;

private:
    engine::Handle<EffectHandler> effectHandler;

protected:
    engine::Handle<ManagementCharacterInfo> characterInfoManager;
    engine::Handle<GamePlayController> gamePlayController;
    engine::Handle<CurrencyController> currencyController;
    engine::Handle<EffectController> effectController;
};

using CharacterFactory = CharacterBase::CharacterFactory;
