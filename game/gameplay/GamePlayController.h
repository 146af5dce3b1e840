#pragma once
// The match controller of the game scene: the two team lists, the battle start, the death count
// that decides win or loss, the team hp totals and the coins of the match.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/units/CharacterBase.h"
#include "game/units/InterfaceHandle.h"

class BoardSetup;
class CameraController;
class EffectController;
class UIScreenFade;
class ITargetChooser;
class CurrencyController;

enum class GameState : int32_t { Setup = 0, Popup = 1, Play = 2, Result = 3 };

class GamePlayController : public engine::Component {
public:
    using CharacterList = std::vector<engine::Handle<CharacterBase>>;

    GamePlayController();
    ~GamePlayController() override;

    void Inject(engine::di::Resolver& resolver) override;

    GameState State() const { return _state; }
    void State(GameState value) { _state = value; }
    CharacterList& LstCharacterPlayer() { return _lstCharacterPlayer; }
    CharacterList& LstCharacterEnemy() { return _lstCharacterEnemy; }
    const CharacterList& LstCharacterPlayer() const { return _lstCharacterPlayer; }
    const CharacterList& LstCharacterEnemy() const { return _lstCharacterEnemy; }
    glm::vec3 OffsetCharacter() const { return playerOffset; }
    glm::vec3 EnemyOffset() const { return enemyOffset; }

    // The free cells of the player's three rows of five.
    int NumBlockNonFill() const;
    // Sums of GetHp over the living units of each list.
    float GetTotalHpEnemy() const;
    float GetTotalHpPlayer() const;
    float EnemyTotalMaxHp() const { return _enemyTotalMaxHp; }
    float PlayerTotalMaxHp() const { return _playerTotalMaxHp; }
    void SetEnemyTotalMaxHp(float value) { _enemyTotalMaxHp = value; }
    void SetPlayerTotalMaxHp(float value) { _playerTotalMaxHp = value; }

    // A unit of side `team` has died.
    void CheckWinFail(Team team);
    // A unit of side `team` has taken damage.
    void UpdateBattleTotalHealBar(Team team);
    void UpdateCoin();

    // Every enemy, then every player unit, attacks its nearest enemy.
    void StartAttacks();
    void PlayWinAnimation(CharacterList& units);

    bool IsMatchOver() const { return isMatchOver; }
    int DeadEnemyCount() const { return deadEnemyCount; }
    int DeadPlayerCount() const { return deadPlayerCount; }

    int64_t CoinEarned = 0;

private:
    void LogLevelEnd(bool isWin);
    void LogFinishLevelMilestone();
    void FadeToWinResult();
    void FadeToFailResult();
    void OpenWinResult();
    void OpenFailResult();

    GameState _state = GameState::Popup;
    glm::vec3 playerOffset{0.55f, 0.0f, 0.6f};
    glm::vec3 enemyOffset{0.55f, 0.0f, 0.5f};
    CharacterList _lstCharacterPlayer;
    CharacterList _lstCharacterEnemy;
    engine::Handle<BoardSetup> boardSetup;
    InterfaceHandle<ITargetChooser> targetChooser;
    engine::Handle<CameraController> cameraController;
    engine::Handle<CurrencyController> currencyController;
    engine::Handle<EffectController> effectController;
    engine::Handle<UIScreenFade> screenFade;
    int deadEnemyCount = 0;
    int deadPlayerCount = 0;
    bool isMatchOver = false;
    float _enemyTotalMaxHp = 0;
    float _playerTotalMaxHp = 0;
};
