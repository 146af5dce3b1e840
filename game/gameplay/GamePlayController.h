#pragma once
// The match controller of the game scene: it places both teams when the scene starts, runs the
// setup phase (buying, merging, the free-unit gift), starts the battle, counts the dead until a
// side is wiped out, and opens the result. Every match runs in a freshly loaded scene, so all of
// this starts anew per match; only the save store and the session counters carry over.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/DBBoard.h"
#include "game/gameplay/WinResultData.h"
#include "game/units/CharacterBase.h"
#include "game/units/InterfaceHandle.h"

class AudioController;
class Block;
class BoardSetup;
class CameraController;
class CharacterAdsController;
class CurrencyController;
class DBController;
class EffectController;
class IEnvironmentController;
class InputHandler;
class ITargetChooser;
class TutorialController;
class UIController;
class UIScreenFade;

enum class GameState : int32_t { Setup = 0, Popup = 1, Play = 2, Result = 3 };

class GamePlayController : public engine::Component {
public:
    using CharacterList = std::vector<engine::Handle<CharacterBase>>;

    static constexpr const char* kGameSceneName = "GamePlay";
    static constexpr float kResultDelay = 3.0f;
    static constexpr int64_t kWipeOutVibration = 1000;
    static constexpr int kPlayerCells = 15;
    static constexpr int kFirstPlayerRow = 4;
    static constexpr int kMaxUnitLevel = 8;
    static constexpr int kTutorialCol = 3;
    static constexpr int kTutorialFallbackCol = 2;
    static constexpr int kFreeCharacterEvery = 5;
    static constexpr int kBonusFactor = 10;
    static constexpr int kBonusLevelStep = 2;
    static constexpr int64_t kCheatCoins = 1000000000;
    static constexpr int kTargetFrameRate = 60;

    GamePlayController();
    ~GamePlayController() override;

    void Inject(engine::di::Resolver& resolver) override;

    // ---- state and queries
    GameState State() const { return _state; }
    void State(GameState value) { _state = value; }
    CharacterList& LstCharacterPlayer() { return _lstCharacterPlayer; }
    CharacterList& LstCharacterEnemy() { return _lstCharacterEnemy; }
    const CharacterList& LstCharacterPlayer() const { return _lstCharacterPlayer; }
    const CharacterList& LstCharacterEnemy() const { return _lstCharacterEnemy; }
    glm::vec3 OffsetCharacter() const { return playerOffset; }
    glm::vec3 EnemyOffset() const { return enemyOffset; }
    const DBBoard& DataEnemyOnBoard() const { return dataEnemyOnBoard; }
    // The store's DATA_BOARD object itself (not a copy), or the blank board of ResetPlayerTeam.
    const std::shared_ptr<DBBoard>& DataPlayerOnBoard() const { return dataPlayerOnBoard; }

    // The free cells of the player's three rows of five.
    int NumBlockNonFill() const;
    // Sums of GetHp over the living units of each list.
    float GetTotalHpEnemy() const;
    float GetTotalHpPlayer() const;
    float EnemyTotalMaxHp() const { return _enemyTotalMaxHp; }
    float PlayerTotalMaxHp() const { return _playerTotalMaxHp; }
    void SetEnemyTotalMaxHp(float value) { _enemyTotalMaxHp = value; }
    void SetPlayerTotalMaxHp(float value) { _playerTotalMaxHp = value; }

    bool IsMatchOver() const { return isMatchOver; }
    int DeadEnemyCount() const { return deadEnemyCount; }
    int DeadPlayerCount() const { return deadPlayerCount; }

    // The factory of that kind and level, or null (no such level, or not bound).
    CharacterFactory* FactoryOf(CharacterRange kind, int level);

    // ---- the match
    // Buttons of the scene.
    void PlayBattle();
    void OnOpenMyCard();
    // A unit of side `team` has died.
    void CheckWinFail(Team team);
    // A unit of side `team` has taken damage.
    void UpdateBattleTotalHealBar(Team team);
    void UpdateCoin();
    // The win popup's way on: the next level.
    void Next();
    // The fail popup's way on: back to the setup view, then the same level again.
    void Reload();

    // Steps of the start, also used by the design hooks. LoadDataOnBoard plays the next lower
    // readable level file when the level's own is missing or unreadable (logged), and throws
    // std::runtime_error only when no level file at or below it can be read.
    void LoadDataOnBoard();
    void SpawnDataCharacterOnBoard();
    void SpawnDataEnemyOnBoard();

    // Every enemy, then every player unit, attacks its nearest enemy. A side with no unit
    // decides the match at once.
    void StartAttacks();
    void PlayWinAnimation(CharacterList& units);

    // ---- buying and merging
    void OnBuyCharacterShortClick();
    void OnBuyCharacterLongClick();
    void OnRewardShortCharacters();
    void OnRewardLongCharacters();
    // Two level-1 units of that kind for a watched rewarded ad.
    void OnRewardCharacters(CharacterRange kind);
    // The session counters of a rewarded ad just seen.
    static void CountRewardedView();
    // Up to `count` level-1 units on free player cells, each saved at once.
    void SpawnShortCharacters(int count);
    void SpawnLongCharacters(int count);
    void GiveFreeCharacter();
    // `origin` is the cell the dragged unit came from, `target` the occupied cell it was
    // dropped on.
    void MergeCharacter(Block& target, Block& origin);

    // ---- match end
    void UpdateAdsAndReview();
    void LogLevelEnd(bool win);
    void LogFinishLevelMilestone();
    // The levels whose win is a milestone event.
    static bool IsMilestoneLevel(int level);
    // The bonus marker, or, when it lies behind `level`, the first bonus level from `level` on.
    static int BonusLevelFrom(int marker, int level);

    // ---- test and design hooks
    void OnCheatSpawnCharacterShortOnBoardClick(int level);
    void OnCheatSpawnCharacterLongOnBoardClick(int level);
    void OnCheatAdd1BCoins();
    // Swaps the enemy team for the one of level file `level`; a missing file changes nothing.
    void LoadEnemyTeam(int level);
    // Clears the player's team from the board without touching the saved board.
    void ResetPlayerTeam();
    void PlacePlayerCharacter(CharacterBase& unit, int row, int col);

    int64_t CoinEarned = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    // The one way a unit comes to stand on a cell: its side's offset and facing, its side, and
    // its side's list.
    void PutOnCell(CharacterBase& unit, Block& cell, Team team);
    // The free cells of the player's rows in the order units of that kind fill them.
    std::vector<Block*> FreePlayerCells(CharacterRange kind) const;
    void AddListener();
    void OnCharacterDrop(Block& from, Block& to);
    void OnCharacterMerge(Block& target, Block& origin);
    void ApplyEnvironment();
    void OnFadeOutDone();
    // The result is settled and saved in one commit; its popup opens after the delay and fade.
    void DecideMatch(bool win);
    // The win's bonus step: pays the level bonus on a bonus level won without a loss since the
    // last result, and moves the marker on.
    void SettleLevelBonus(DBController& db, int won);
    void FadeToResult(bool win);
    void OpenWinResult();
    void OpenFailResult();
    void ReloadScene();

    void SpawnTeam(const DBBoard& board, bool enemy);
    void Buy(CharacterRange kind);
    void Reward(CharacterRange kind);
    // Logged: through PlacePlayerCharacter and its log lines, as the test hooks place.
    enum class Placement { Quiet, Logged };
    // Places a new unit of that kind and level on `cell` for the player and saves the cell; the
    // unit, or null (and nothing placed) without a factory.
    CharacterBase* SpawnPlayerUnitOn(Block& cell, CharacterRange kind, int level,
                                     Placement placement = Placement::Quiet);
    // Up to `count` units of that level on the free cells in their kind's order.
    void SpawnOnFreeCells(CharacterRange kind, int count, int level = 1,
                          Placement placement = Placement::Quiet);
    void SpawnCheat(CharacterRange kind, int level);
    void RemoveMergedPair(Block& origin, Block& target, CharacterBase& targetUnit,
                          CharacterBase& originUnit);
    void SpawnOneCharacterMerge(Block& cell, CharacterRange kind, int level);
    // The stage test of the buy rule: the tutorial is still running.
    bool InTutorial() const;
    Block* CellAt(int row, int col) const;

    GameState _state = GameState::Popup;
    DBBoard dataEnemyOnBoard;
    std::shared_ptr<DBBoard> dataPlayerOnBoard;
    glm::vec3 playerOffset{0.55f, 0.0f, 0.6f};
    glm::vec3 enemyOffset{0.55f, 0.0f, 0.5f};
    CharacterList _lstCharacterPlayer;
    CharacterList _lstCharacterEnemy;
    engine::Handle<BoardSetup> boardSetup;
    engine::Handle<InputHandler> inputHandler;
    // Copies of the container's factories (a template and an id each), [level - 1].
    std::array<std::optional<CharacterFactory>, kMaxUnitLevel> shortFactories;
    std::array<std::optional<CharacterFactory>, kMaxUnitLevel> longFactories;
    InterfaceHandle<ITargetChooser> targetChooser;
    engine::Handle<UIController> uiController;
    InterfaceHandle<IEnvironmentController> environmentController;
    engine::Handle<CameraController> cameraController;
    engine::Handle<AudioController> audioController;
    engine::Handle<CurrencyController> currencyController;
    engine::Handle<TutorialController> tutorialController;
    engine::Handle<EffectController> effectController;
    engine::Handle<UIScreenFade> screenFade;
    engine::Handle<CharacterAdsController> characterAdsController;
    int deadEnemyCount = 0;
    int deadPlayerCount = 0;
    bool isMatchOver = false;
    WinResultData winResult;
    float _enemyTotalMaxHp = 0;
    float _playerTotalMaxHp = 0;
};
