/*
 * Runs one match, from setting up the board to the result popup. Start loads the enemy team from a
 * level file and the player's from the save, and puts both on cells; PlayBattle then gives the
 * units in both lists their targets. Deaths reach CheckWinFail, which compares counters with the
 * list sizes, and DecideMatch settles the save before the popup opens after a delay and a fade.
 * Purchases, rewards, gifts and merges all place units through SpawnPlayerUnitOn, which also
 * writes the saved board. The two unit lists are the shared state: PutOnCell fills them, and
 * fallen units stay in them.
 */
#include "game/gameplay/GamePlayController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/render/QualitySettings.h"
#include "engine/resources/Resources.h"
#include "game/data/DBController.h"
#include "game/data/Saturating.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardDataUtils.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/FailResultData.h"
#include "game/gameplay/GameConfig.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/SessionStats.h"
#include "game/gameplay/TutorialController.h"
#include "game/gameplay/Vibration.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/InAppReviewController.h"
#include "game/services/Services.h"
#include "game/ui/AudioController.h"
#include "game/ui/CoinMath.h"
#include "game/ui/IEnvironmentController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/EffectController.h"
#include "game/units/ITargetChooser.h"
#include "platform/attribution/IAttribution.h"

namespace {

using Vex::Analytic::AnalyticsEvents;
using Vex::Analytic::CustomFields;
using Vex::Analytic::ProgressionStatus;

// Levels whose win is reported as an event of its own. The lookup is a linear search, so the order
// does not matter.
constexpr int kMilestones[] = {1, 3, 5, 10, 20, 30, 50, 74};
// How far below a missing level file the start looks for one to play instead.
constexpr int kFallbackSearch = 1000;

// Dead units stay in the lists during a battle, so they are left out by state here. An entry that
// no longer yields a unit adds nothing, and an empty list gives 0.
float TotalHp(const GamePlayController::CharacterList& list) {
    float total = 0;
    for (const engine::Handle<CharacterBase>& entry : list) {
        CharacterBase* unit = entry.get();
        if (unit && unit->State() != CharacterState::Dead) total += unit->GetHp();
    }
    return total;
}

// snprintf cuts off what does not fit, so very large coordinates shorten the text instead of
// running past the buffer.
std::string VectorText(glm::vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return text;
}

// Level 12 gives "LEVEL12", the name used for progression events; the resource of the same level
// is "lvl_12".
std::string LevelPart(int level) {
    return engine::Format("LEVEL{0}", level);
}

std::string LevelResource(int level) {
    return engine::Format("lvl_{0}", level);
}

// The level file's board, or nothing (logged) when it is missing or cannot be read.
std::optional<DBBoard> ReadLevelFile(int level) {
    const std::string path = LevelResource(level);
    try {
        return BoardDataUtils::LoadJsonResource<DBBoard>(path);
    } catch (const std::exception& e) {
        // A file that exists but fails to load is logged each time. A missing one is logged only
        // until a lower level has once stood in for it in this session, so replaying such a level
        // does not repeat the error.
        if (engine::Resources::Exists(path))
            engine::Log::Error("LoadDataOnBoard - {0} cannot be read: {1}", path, e.what());
        else if (!runState.session.levelFileFallbackLogged)
            engine::Log::Error("{0}", e.what());
        return std::nullopt;
    }
}

// Compares the objects behind the handles, so it has to run while they still resolve to the unit,
// that is, before the unit is destroyed.
void RemoveUnit(GamePlayController::CharacterList& list, const CharacterBase* unit) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [unit](const engine::Handle<CharacterBase>& h) { return h.get() == unit; }),
        list.end());
}

}  // namespace

GamePlayController::GamePlayController() = default;
GamePlayController::~GamePlayController() = default;

void GamePlayController::Inject(engine::di::Resolver& resolver) {
    // Every one is required: a scene that forgot a binding fails here, naming it, instead of
    // silently playing without that part.
    boardSetup = engine::Handle<BoardSetup>(&resolver.Resolve<BoardSetup>());
    inputHandler = engine::Handle<InputHandler>(&resolver.Resolve<InputHandler>());
    // Level n is kept at index n - 1, so "ShortLevel3" fills shortFactories[2]. FactoryOf applies
    // the same shift, and the two must stay in step.
    for (int level = 1; level <= kMaxUnitLevel; ++level) {
        const size_t i = static_cast<size_t>(level - 1);
        shortFactories[i].emplace(
            resolver.Resolve<CharacterFactory>(engine::Format("ShortLevel{0}", level)));
        longFactories[i].emplace(
            resolver.Resolve<CharacterFactory>(engine::Format("LongLevel{0}", level)));
    }
    targetChooser = InterfaceHandle<ITargetChooser>(&resolver.Resolve<ITargetChooser>());
    uiController = engine::Handle<UIController>(&resolver.Resolve<UIController>());
    environmentController =
        InterfaceHandle<IEnvironmentController>(&resolver.Resolve<IEnvironmentController>());
    cameraController = engine::Handle<CameraController>(&resolver.Resolve<CameraController>());
    audioController = engine::Handle<AudioController>(&resolver.Resolve<AudioController>());
    currencyController =
        engine::Handle<CurrencyController>(&resolver.Resolve<CurrencyController>());
    tutorialController =
        engine::Handle<TutorialController>(&resolver.Resolve<TutorialController>());
    effectController = engine::Handle<EffectController>(&resolver.Resolve<EffectController>());
    screenFade = engine::Handle<UIScreenFade>(&resolver.Resolve<UIScreenFade>());
    characterAdsController =
        engine::Handle<CharacterAdsController>(&resolver.Resolve<CharacterAdsController>());
}

// Null for a level outside 1 to kMaxUnitLevel and for a slot Inject has not filled. Callers use
// that null as the test for whether such a unit can be made. The pointer leads into this
// controller's own array, so it must not be kept longer than the controller.
CharacterFactory* GamePlayController::FactoryOf(CharacterRange kind, int level) {
    if (level < 1 || level > kMaxUnitLevel) return nullptr;
    auto& list = kind == CharacterRange::Short ? shortFactories : longFactories;
    auto& slot = list[static_cast<size_t>(level - 1)];
    return slot ? &*slot : nullptr;
}

// ---- start

void GamePlayController::Awake() {
    if (DBController* db = DBController::Instance())
        engine::QualitySettings::SetQualityLevel(db->QUALITY(), true);
    engine::Application::targetFrameRate = kTargetFrameRate;
}

void GamePlayController::Start() {
    _state = GameState::Setup;
    // Both spawn calls below read the boards this fills. It throws when no level file can be read,
    // and then nothing after it in Start runs.
    LoadDataOnBoard();
    SpawnDataCharacterOnBoard();
    SpawnDataEnemyOnBoard();
    AddListener();
    UpdateCoin();
    // LogLevelEnd subtracts this from the time at the match's end, so the reported length includes
    // the time spent arranging units, not just the battle.
    SessionStats::levelStartTime = engine::Time::time;
    DBController* db = DBController::Instance();
    const int level = db ? db->LEVEL() : 1;
    AnalyticsEvents::SendProgression(ProgressionStatus::Start, {LevelPart(level)});
    ApplyEnvironment();
    if (UIScreenFade* fade = screenFade.get()) {
        // The callback holds a handle and not a bare pointer, because the fade can end after this
        // controller is gone. The free unit is given only when the fade is done, or at once if
        // there is no fade.
        fade->FadeOut([self = engine::Handle<GamePlayController>(this)] {
            if (self.alive()) self->OnFadeOutDone();
        });
    } else {
        OnFadeOutDone();
    }
    if (TutorialController* tutorial = tutorialController.get()) tutorial->DoStepTutorial();
}

void GamePlayController::LoadDataOnBoard() {
    DBController* db = DBController::Instance();
    const int level = db ? db->LEVEL() : 1;
    engine::Log::Info("LoadDataOnBoard - level {0}", level);
    // A level file that is missing or unreadable (past the last shipped level, cut short, not a
    // board) must not stop the board from being set up: the next lower readable level is played.
    std::optional<DBBoard> board = ReadLevelFile(level);
    const bool fromFile = board.has_value();
    // Level 80 starts the search at 79, and level 5000 starts at 1000 because of the cap. For
    // level 1 the start is 0, so the loop does not run and the throw below is reached.
    for (int lower = std::min(level - 1, kFallbackSearch); !board && lower >= 1; --lower) {
        // Passing over absent files here keeps ReadLevelFile from raising and catching an
        // exception for each gap in the numbering.
        if (!engine::Resources::Exists(LevelResource(lower))) continue;
        board = ReadLevelFile(lower);
        if (board && !runState.session.levelFileFallbackLogged)
            engine::Log::Warning("LoadDataOnBoard - playing level file {0} instead", lower);
    }
    // Set after the loop, so the warning inside it still appears the first time. It is set only
    // when a lower file was really found.
    if (board && !fromFile) runState.session.levelFileFallbackLogged = true;
    // Without an enemy board there is no match to set up. The message names the level that was
    // asked for, not the last one tried.
    if (!board) throw std::runtime_error("the path: " + LevelResource(level) + " is not found.");
    dataEnemyOnBoard = std::move(*board);
    if (db) dataPlayerOnBoard = db->DATA_BOARD();
}

void GamePlayController::SpawnDataCharacterOnBoard() {
    // With no board from the save the player's side starts empty, and the free unit and purchases
    // can still fill it.
    if (dataPlayerOnBoard) SpawnTeam(*dataPlayerOnBoard, false);
}

void GamePlayController::SpawnDataEnemyOnBoard() {
    SpawnTeam(dataEnemyOnBoard, true);
}

// Each bad record costs only its own unit: the checks skip it and the loop goes on with the rest
// of the team.
void GamePlayController::SpawnTeam(const DBBoard& board, bool enemy) {
    // A copy: placing a unit may write the saved board that `board` can be.
    const std::vector<DBBlock> records = board.data;
    for (const DBBlock& record : records) {
        if (!record.StandsForUnit()) {
            // Neither a unit nor an empty cell: a damaged level file.
            if (enemy && !record.IsEmptyCell())
                engine::Log::Error(
                    "GamePlayController: enemy record at ({0}, {1}) has level {2} and type {3} "
                    "(levels are 1 to 8, types 0 and 1); unit skipped",
                    record.row, record.column, record.level, record.type);
            continue;
        }
        Block* cell = CellAt(record.row, record.column);
        if (!cell) {
            engine::Log::Warning("GamePlayController: no cell at ({0}, {1}); unit skipped",
                                 record.row, record.column);
            continue;
        }
        if (cell->IsFill()) {
            engine::Log::Warning("GamePlayController: cell ({0}, {1}) is taken; unit skipped",
                                 record.row, record.column);
            continue;
        }
        const CharacterRange kind = record.type == 0 ? CharacterRange::Short : CharacterRange::Long;
        CharacterFactory* factory = FactoryOf(kind, record.level);
        if (!factory) {
            engine::Log::Error("GamePlayController: no factory for type {0} level {1}", record.type,
                               record.level);
            continue;
        }
        // Create runs only after every check has passed, so a skipped record never leaves a unit
        // standing without a cell.
        PutOnCell(factory->Create(), *cell, enemy ? Team::TeamA : Team::TeamB);
    }
}

// The one place where a unit enters a list, together with its cell, position and team. The win
// check and the count of free cells both go by the list sizes, so a unit placed by any other way
// would be missed by them. It does not test whether the cell is taken; callers do that first or
// have just emptied it.
void GamePlayController::PutOnCell(CharacterBase& unit, Block& cell, Team team) {
    const bool enemy = team == Team::TeamA;
    cell.CharacterBase(&unit);
    unit.transform().SetPosition(cell.transform().position() +
                                 (enemy ? enemyOffset : playerOffset));
    unit.SetTeam(team);
    // Enemies face the player's side.
    if (enemy) unit.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    (enemy ? _lstCharacterEnemy : _lstCharacterPlayer)
        .push_back(engine::Handle<CharacterBase>(unit));
}

// The result is a snapshot of the cells free at this moment, and an empty list means the side is
// full. With 7 rows, long-range units start at row 6 and work down to kFirstPlayerRow, while
// short-range units go the other way. Rows before kFirstPlayerRow are never offered.
std::vector<Block*> GamePlayController::FreePlayerCells(CharacterRange kind) const {
    // Short-range units fill from the front row, long-range units from the back row; each row
    // from column 0.
    const bool front = kind == CharacterRange::Short;
    std::vector<Block*> cells;
    for (int i = 0; i < GameConfig::BoardRows - kFirstPlayerRow; ++i) {
        const int row = front ? kFirstPlayerRow + i : GameConfig::BoardRows - 1 - i;
        for (int col = 0; col < GameConfig::BoardCols; ++col)
            if (Block* cell = CellAt(row, col); cell && !cell->IsFill()) cells.push_back(cell);
    }
    return cells;
}

// Null stands both for a board that is gone and for a position where the board gives no cell, so
// callers check the result before using it.
Block* GamePlayController::CellAt(int row, int col) const {
    BoardSetup* board = boardSetup.get();
    return board ? board->GetBlock(row, col) : nullptr;
}

void GamePlayController::AddListener() {
    InputHandler* input = inputHandler.get();
    if (!input) return;
    // Both handlers capture this handle by value, so input that arrives after the controller is
    // gone does nothing.
    const engine::Handle<GamePlayController> self(this);
    input->CharacterIsDropEvent = [self](Block& from, Block& to) {
        if (self.alive()) self->OnCharacterDrop(from, to);
    };
    input->CharacterIsMergeEvent = [self](Block& target, Block& origin) {
        if (self.alive()) self->OnCharacterMerge(target, origin);
    };
}

void GamePlayController::OnCharacterDrop(Block& from, Block& to) {
    // A move changes no unit list, since the same unit stays on the same team; only the two cells
    // have to be saved.
    if (BoardSetup* board = boardSetup.get()) board->SaveData(from, to);
}

void GamePlayController::OnCharacterMerge(Block& target, Block& origin) {
    MergeCharacter(target, origin);
}

void GamePlayController::ApplyEnvironment() {
    if (IEnvironmentController* env = environmentController.get()) {
        env->ChangeEnvironment();
        env->ActiveSkinHalloween();
    }
    if (UIController* ui = uiController.get()) ui->UpdateMapLevel();
}

void GamePlayController::OnFadeOutDone() {
    GiveFreeCharacter();
    if (UIController* ui = uiController.get()) ui->ShowPopupNewEnv();
}

// ---- battle

void GamePlayController::PlayBattle() {
    // A second press while the battle view opens would set every unit on its target again.
    if (_state == GameState::Play || isMatchOver) return;
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Click, false);
    if (CharacterAdsController* ads = characterAdsController.get()) ads->EndFly();
    // Set before the camera is asked to move, because StartAttacks may come only later, from the
    // camera's callback. Without a camera the attacks start within this call.
    _state = GameState::Play;
    if (CameraController* camera = cameraController.get()) {
        camera->ChangeToBattleCam([self = engine::Handle<GamePlayController>(this)] {
            if (self.alive()) self->StartAttacks();
        });
    } else {
        StartAttacks();
    }
    if (UIController* ui = uiController.get()) ui->HideUIForBattle();
}

void GamePlayController::OnOpenMyCard() {
    if (UIController* ui = uiController.get()) ui->OpenMyCard();
}

// Counts units, not cells. It is right only as long as each listed unit holds one cell, which is
// why merging takes both old units off the list before the new one is added.
int GamePlayController::NumBlockNonFill() const {
    return kPlayerCells - static_cast<int>(_lstCharacterPlayer.size());
}

float GamePlayController::GetTotalHpEnemy() const {
    return TotalHp(_lstCharacterEnemy);
}

float GamePlayController::GetTotalHpPlayer() const {
    return TotalHp(_lstCharacterPlayer);
}

void GamePlayController::StartAttacks() {
    // Walking copies: nothing a unit does when told to attack can disturb the walk.
    const CharacterList enemies = _lstCharacterEnemy;
    const CharacterList players = _lstCharacterPlayer;
    for (const CharacterList* list : {&enemies, &players}) {
        for (const engine::Handle<CharacterBase>& entry : *list) {
            CharacterBase* unit = entry.get();
            if (!unit) continue;
            // Without a target chooser each unit is still told to attack, but with a null target.
            CharacterBase* nearest =
                targetChooser ? targetChooser->GetCharacterNearest(unit, unit->GetTeam()) : nullptr;
            unit->Attack(nearest);
        }
    }
    // A side with no unit never reports a death: such a battle is decided as it starts, a
    // missing team of the player's first.
    if (isMatchOver) return;
    if (_lstCharacterPlayer.empty())
        DecideMatch(false);
    else if (_lstCharacterEnemy.empty())
        DecideMatch(true);
}

// Expects one call for each death, with the team of the unit that fell. With three player units,
// the third TeamB call makes 3 >= 3 and the match is lost. Fallen units must stay listed: if they
// were removed, the size would shrink as the counter grows and the match would end too early. Once
// the match is decided, further deaths are not counted.
void GamePlayController::CheckWinFail(Team team) {
    if (isMatchOver) return;
    if (team == Team::TeamB)
        ++deadPlayerCount;
    else
        ++deadEnemyCount;
    if (deadPlayerCount >= static_cast<int>(_lstCharacterPlayer.size()))
        DecideMatch(false);
    else if (deadEnemyCount >= static_cast<int>(_lstCharacterEnemy.size()))
        DecideMatch(true);
}

void GamePlayController::DecideMatch(bool win) {
    DBController* db = DBController::Instance();
    if (db && db->IS_VIBRATE_ON()) Vibration::Vibrate(kWipeOutVibration);
    // Both log calls read LEVEL from the save, so they have to come before it is raised below;
    // later they would report the next level instead of the one just fought.
    LogLevelEnd(win);
    if (win) LogFinishLevelMilestone();
    // From here on CheckWinFail and PlayBattle return at once, so a match is settled and its
    // result scheduled a single time.
    isMatchOver = true;
    {
        // Everything the result changes in the save is one commit, made now: a quit before the
        // result shows loses nothing and pays nothing twice.
        const auto saved = DBController::SaveTogether();
        if (db) {
            if (win) {
                // Kept from before the raise, because the bonus is decided by the level that was
                // won and not by the one that comes next.
                const int won = db->LEVEL();
                db->LEVEL(Saturating::Add(won, 1));
                SettleLevelBonus(*db, won);
            } else {
                winResult = {};
            }
            // These flags are written after SettleLevelBonus, which still needs the old
            // IS_GET_BONUS. Written earlier, a win would arm the bonus for itself and the loss
            // before it would no longer count.
            db->IS_FAIL_CUR_LEVEL(!win);
            // A loss disarms the next level bonus; a win arms it again.
            db->IS_GET_BONUS(win);
        }
    }
    if (win && winResult.levelBonus) UpdateCoin();
    const engine::Handle<GamePlayController> self(this);
    // The save is already settled, so this timer and the fade after it only bring up the popup.
    // The winning side starts its animation right after the timer is set.
    Invoke([self, win] { self->FadeToResult(win); }, kResultDelay);
    PlayWinAnimation(win ? _lstCharacterPlayer : _lstCharacterEnemy);
}

// Gives the first level at or above the given one that can be reached from the marker in whole
// steps, by rounding the division up. If the step were 2, marker 3 and level 8 would give (5 + 1)
// / 2 = 3 steps and so level 9. The sums are done in 64 bits and the result is capped at the
// largest int, so levels near that limit do not wrap.
int GamePlayController::BonusLevelFrom(int marker, int level) {
    if (marker >= level) return marker;
    // The same parity as the marker, so the bonus levels keep their rhythm.
    const int64_t steps = (int64_t{level} - marker + kBonusLevelStep - 1) / kBonusLevelStep;
    const int64_t next = marker + steps * kBonusLevelStep;
    return static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int>::max()));
}

void GamePlayController::SettleLevelBonus(DBController& db, int won) {
    // The result for a win without a bonus: the popup gets the coins earned in the match. A paid
    // bonus replaces the amount below.
    winResult = {CoinEarned, false};
    // A marker left behind the level (a save whose bonus step was never taken) would never equal
    // it again: it moves to the next bonus level from here on.
    int marker = BonusLevelFrom(db.LEVEL_RECEIVED_BONUS(), won);
    if (won == marker) {
        // After a loss the bonus is disarmed, so winning the marked level then pays nothing extra.
        // The marker moves on either way, and that level's bonus does not come back.
        if (db.IS_GET_BONUS()) {
            winResult.levelBonus = true;
            const int64_t amount = CoinMath::Multiply(CoinEarned, kBonusFactor);
            // Only the difference is paid here. If the factor were 3, 100 earned coins would make
            // 300, and 200 would be added to both totals and shown in the popup. With 0 coins
            // earned the product is also 0, so no coins are written, though the win still counts
            // as a bonus level.
            if (amount != CoinEarned) {
                winResult.coins = amount - CoinEarned;
                db.COIN(CoinMath::Add(db.COIN(), winResult.coins));
                db.TOTAL_COIN(CoinMath::Add(db.TOTAL_COIN(), winResult.coins));
            }
        }
        marker = Saturating::Add(marker, kBonusLevelStep);
    }
    // Writes only when the marker has moved, which covers both the catch-up to this level and the
    // step past it.
    if (marker != db.LEVEL_RECEIVED_BONUS()) db.LEVEL_RECEIVED_BONUS(marker);
}

void GamePlayController::PlayWinAnimation(CharacterList& units) {
    // Walks a copy, as StartAttacks does, so the list may change while the units react.
    const CharacterList copy = units;
    for (const engine::Handle<CharacterBase>& entry : copy)
        if (CharacterBase* unit = entry.get()) unit->DoWin();
}

void GamePlayController::UpdateBattleTotalHealBar(Team team) {
    UIController* ui = uiController.get();
    if (!ui) return;
    if (team == Team::TeamA)
        ui->SetTotalHpOfEnemy();
    else
        ui->SetTotalHpOfPlayer();
}

void GamePlayController::UpdateCoin() {
    if (UIController* ui = uiController.get()) {
        ui->UpdateCoinUI();
        ui->UpdateBuyCharBtn();
    }
}

// ---- results

void GamePlayController::FadeToResult(bool win) {
    const engine::Handle<GamePlayController> self(this);
    // The check for a living controller sits inside the shared lambda, because the fade can finish
    // after the scene has been replaced. Without a fade the same code runs at once.
    auto open = [self, win] {
        if (!self.alive()) return;
        if (win)
            self->OpenWinResult();
        else
            self->OpenFailResult();
    };
    if (UIScreenFade* fade = screenFade.get())
        fade->FadeIn(std::move(open));
    else
        open();
}

void GamePlayController::OpenFailResult() {
    UpdateAdsAndReview();
    FailResultData data;
    data.earnedCoins = CoinEarned;
    UIController* ui = uiController.get();
    data.damagePercent = ui ? ui->GetEnemyDamageWasHited() : 0.0f;
    if (ui) ui->OpenFailPopup(data);
}

void GamePlayController::OpenWinResult() {
    UpdateAdsAndReview();
    engine::Log::Info("=====================> {0}", CoinEarned);
    // The bonus was settled and saved when the match was won; the popup shows that.
    if (UIController* ui = uiController.get())
        ui->OpenWinPopup(winResult.coins, winResult.levelBonus);
}

void GamePlayController::Next() {
    ReloadScene();
}

void GamePlayController::Reload() {
    if (CameraController* camera = cameraController.get()) {
        camera->ChangeToSetupCam([self = engine::Handle<GamePlayController>(this)] {
            if (self.alive()) self->ReloadScene();
        });
    } else {
        ReloadScene();
    }
}

// Leads to the next level or the same one without being told which: the new scene's Start reads
// LEVEL from the save, which a win has raised and a loss has left alone.
void GamePlayController::ReloadScene() {
    engine::SceneManager::LoadScene(kGameSceneName);
}

// ---- match end

void GamePlayController::UpdateAdsAndReview() {
    // Both result openers call this once before their popup, so the counters advance by one for
    // each finished match. They live in SessionStats and carry on across scene reloads.
    ++SessionStats::matchesSinceInterstitial;
    ++SessionStats::matchesPlayed;
    ++SessionStats::matchesSinceFlyAd;
    const auto& remote = Vex::Analytic::GameAnalyticController::CurrentRemote();
    const int interval =
        SessionStats::rewardedJustWatched ? remote.InterEnd2() : remote.InterEnd1();
    const int review = remote.NumToShowReview();
    DBController* db = DBController::Instance();
    // The test for review >= 1 comes first because a remote value of 0 would divide by zero in the
    // remainder. IS_REVIEW is set before the request, so the same save does not ask again.
    if (review >= 1 && SessionStats::matchesPlayed % review == 0 && db && !db->IS_REVIEW()) {
        db->IS_REVIEW(true);
        if (InAppReviewController* reviewer = InAppReviewController::Instance())
            reviewer->ReviewRequest();
        // A review request takes the place of the interstitial for this match; the interstitial
        // counter keeps its value.
        return;
    }
    // An interval of 0 or less turns interstitials off and also protects the remainder below.
    if (interval <= 0) return;
    if (SessionStats::matchesSinceInterstitial % interval == 0) {
        // Cleared only when an interstitial falls due, so InterEnd2 stays in force from the
        // rewarded ad until then. With an interval of 3 and the counter at 0, the third finished
        // match gets here.
        SessionStats::rewardedJustWatched = false;
        SessionStats::matchesSinceInterstitial = 0;
        if (auto* ads = Vex::Ad::AdsController::Instance()) ads->ShowInterstitial();
    }
}

// Level 0 is reported when there is no save. The length is in whole seconds: 12.5 is sent as 12
// and 13.5 as 14.
void GamePlayController::LogLevelEnd(bool win) {
    DBController* db = DBController::Instance();
    const int level = db ? db->LEVEL() : 0;
    AnalyticsEvents::SendProgression(win ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                                     {LevelPart(level)});
    // Halves go to the even neighbour under the default rounding mode.
    const double length = std::nearbyint(engine::Time::time - SessionStats::levelStartTime);
    CustomFields fields;
    fields.push_back({"LEVEL_LENGTH", std::to_string(static_cast<int64_t>(length))});
    fields.push_back({"LEVEL", std::to_string(level)});
    fields.push_back({"LEVEL_STATUS", std::string(win ? "FINISH" : "FAILED")});
    fields.push_back({"MONEY_TOTAL", std::to_string(db ? db->TOTAL_COIN() : 0)});
    AnalyticsEvents::SendDesignEvent("LEVEL_LENGTH", fields);
}

bool GamePlayController::IsMilestoneLevel(int level) {
    return std::find(std::begin(kMilestones), std::end(kMilestones), level) !=
           std::end(kMilestones);
}

void GamePlayController::LogFinishLevelMilestone() {
    DBController* db = DBController::Instance();
    // DecideMatch calls this before raising LEVEL, so the level read here is the one just won.
    // Winning level 5 sends "FINISH_LEVEL_5" to attribution, if there is any, and to analytics.
    if (!db || !IsMilestoneLevel(db->LEVEL())) return;
    const std::string name = engine::Format("FINISH_LEVEL_{0}", db->LEVEL());
    if (auto attribution = Services::Attribution()) attribution->LogEvent(name);
    AnalyticsEvents::SendDesignEvent(name);
}

// ---- buying and merging

void GamePlayController::OnBuyCharacterShortClick() {
    Buy(CharacterRange::Short);
}

void GamePlayController::OnBuyCharacterLongClick() {
    Buy(CharacterRange::Long);
}

void GamePlayController::Buy(CharacterRange kind) {
    // The price, the count of purchases, the new unit's cell and the tutorial step: one save.
    const auto saved = DBController::SaveTogether();
    if (AudioController* audio = audioController.get())
        audio->PlaySound(SoundName::BuyCharacter, false);
    DBController* db = DBController::Instance();
    if (db) {
        const bool isShort = kind == CharacterRange::Short;
        // The price is that of the purchase about to be made: after four short units, next is 5
        // and the fifth price applies. Short and long units are counted apart, so buying one kind
        // does not make the other dearer.
        const int next = Saturating::Add(
            isShort ? db->NUM_SHORT_CHAR_LVL1_BUY() : db->NUM_LONG_CHAR_LVL1_BUY(), 1);
        const int64_t price = currencyController ? currencyController->GetCoinToBuyCharacter(next)
                                                 : CurrencyController::PriceOf(next, db->LEVEL());
        if (db->COIN() < price) {
            // Too few coins turn the press into an offer of a rewarded ad. Reward spawns units
            // without touching the purchase counts, so watching an ad does not raise the next
            // price.
            if (auto* ads = Vex::Ad::AdsController::Instance()) {
                // The counters belong to the run and are paid even when the scene has been
                // reloaded behind the ad; the units only while this match still runs.
                ads->ShowRewardedAd(Vex::Ad::RewardFor<GamePlayController>(
                    engine::Handle<GamePlayController>(this), &CountRewardedView,
                    [kind](GamePlayController& self) { self.Reward(kind); }));
            }
        } else if (NumBlockNonFill() > 0) {
            // With no free cell the coins would buy nothing: the purchase is refused.
            db->COIN(db->COIN() - price);
            if (isShort) {
                db->NUM_SHORT_CHAR_LVL1_BUY(next);
                SpawnShortCharacters(1);
            } else {
                db->NUM_LONG_CHAR_LVL1_BUY(next);
                SpawnLongCharacters(1);
            }
            if (UIController* ui = uiController.get()) {
                ui->UpdateCoinUI();
                ui->UpdateBuyCharBtn();
            }
            CustomFields fields;
            fields.push_back({"TYPE", std::string(isShort ? "SHORT" : "LONG")});
            fields.push_back({"LEVEL", static_cast<int64_t>(db->LEVEL())});
            AnalyticsEvents::SendDesignEvent("CHAR_LEVEL_1", fields);
        }
    }
    // Runs on every press, whether it ended in a purchase, an ad or neither.
    if (TutorialController* tutorial = tutorialController.get()) tutorial->DoStepTutorial();
}

void GamePlayController::OnRewardShortCharacters() {
    OnRewardCharacters(CharacterRange::Short);
}

void GamePlayController::OnRewardLongCharacters() {
    OnRewardCharacters(CharacterRange::Long);
}

// Does in one call the two parts that Buy hands to the ad separately: the counters, and the units
// that need a living match.
void GamePlayController::OnRewardCharacters(CharacterRange kind) {
    CountRewardedView();
    Reward(kind);
}

void GamePlayController::CountRewardedView() {
    // A rewarded ad just seen: the next interstitial waits the longer interval.
    SessionStats::rewardedJustWatched = true;
    SessionStats::matchesSinceInterstitial = 0;
}

void GamePlayController::Reward(CharacterRange kind) {
    // Both rewarded units' cells: one save.
    const auto saved = DBController::SaveTogether();
    // Two is the most that can appear: with a single free cell only one unit is placed, and with
    // none nothing is. During the tutorial a short-range reward places at most one.
    if (kind == CharacterRange::Short)
        SpawnShortCharacters(2);
    else
        SpawnLongCharacters(2);
    if (UIController* ui = uiController.get()) ui->UpdateBuyCharBtn();
}

bool GamePlayController::InTutorial() const {
    const TutorialController* tutorial = tutorialController.get();
    const DBController* db = DBController::Instance();
    if (!tutorial || !db) return false;
    // The last step counts as being past the tutorial: with 4 steps, stages 0 to 2 are inside it
    // and stage 3 is not. The size is cast to int before 1 is taken off, so an empty list gives -1
    // and the answer is false; unsigned arithmetic would wrap to a huge number.
    return db->STAGE_TUTORIAL() < static_cast<int>(tutorial->LstTutorialStep().size()) - 1;
}

// Puts a new unit on the board and into the saved board in one go, so the two cannot drift apart.
// The cell must be free. Null means there is no factory for the level, and then nothing has been
// created or saved.
CharacterBase* GamePlayController::SpawnPlayerUnitOn(Block& cell, CharacterRange kind, int level,
                                                     Placement placement) {
    CharacterFactory* factory = FactoryOf(kind, level);
    if (!factory) return nullptr;
    CharacterBase& unit = factory->Create();
    if (placement == Placement::Logged)
        PlacePlayerCharacter(unit, cell.Row(), cell.Col());
    else
        PutOnCell(unit, cell, Team::TeamB);
    // The enumerator's number is stored as the record's type, and SpawnTeam reads type 0 as
    // short-range. Renumbering CharacterRange would therefore change the teams in existing saves.
    BoardDataUtils::SetBlockData(cell.Row(), cell.Col(), level, static_cast<int>(kind));
    return &unit;
}

void GamePlayController::SpawnShortCharacters(int count) {
    if (!FactoryOf(CharacterRange::Short, 1)) return;
    // During the tutorial a fixed cell is used instead of the first free one, and a single unit is
    // placed whatever the count.
    if (InTutorial()) {
        Block* cell = CellAt(kFirstPlayerRow, kTutorialCol);
        if (cell && cell->IsFill()) cell = CellAt(kFirstPlayerRow, kTutorialFallbackCol);
        if (cell && !cell->IsFill()) {
            SpawnPlayerUnitOn(*cell, CharacterRange::Short, 1);
            return;
        }
        // Both tutorial cells taken: the unit goes where any purchase would, never on top of
        // another one.
        count = 1;
    }
    SpawnOnFreeCells(CharacterRange::Short, count);
}

void GamePlayController::SpawnLongCharacters(int count) {
    SpawnOnFreeCells(CharacterRange::Long, count);
}

// Stops at whichever comes first: the count is reached, the free cells run out, or a unit cannot
// be made. The cells are collected once before the loop, and each is used at most once, so filling
// them on the way does no harm.
void GamePlayController::SpawnOnFreeCells(CharacterRange kind, int count, int level,
                                          Placement placement) {
    int placed = 0;
    for (Block* cell : FreePlayerCells(kind)) {
        if (placed >= count || !SpawnPlayerUnitOn(*cell, kind, level, placement)) return;
        ++placed;
    }
}

void GamePlayController::GiveFreeCharacter() {
    if (static_cast<int>(_lstCharacterPlayer.size()) > kPlayerCells) return;
    DBController* db = DBController::Instance();
    if (!db) return;
    // The gift level and the gifted unit's cell: one save.
    const auto saved = DBController::SaveTogether();
    // If a gift were due every 5 levels, level 12 would move the mark to (12 + 4) / 5 * 5 = 15 and
    // wait, while level 15 would give 15 and the gift would come at once. A mark already ahead of
    // the level is left alone.
    if (db->LEVEL_TAKE_CHAR() < db->LEVEL()) {
        // A level reached past its gift level (a skipped level) would never equal it again:
        // the next gift moves to the next gift level from here on.
        const int64_t next = (int64_t{db->LEVEL()} + kFreeCharacterEvery - 1) /
                             kFreeCharacterEvery * kFreeCharacterEvery;
        db->LEVEL_TAKE_CHAR(
            static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int>::max())));
    }
    if (db->LEVEL() != db->LEVEL_TAKE_CHAR()) return;
    const int r = engine::Random::Range(0, 100);
    const CharacterRange kind = r % 2 == 1 ? CharacterRange::Long : CharacterRange::Short;
    if (kind == CharacterRange::Long)
        SpawnLongCharacters(1);
    else
        SpawnShortCharacters(1);
    if (UIController* ui = uiController.get()) ui->OpenFreeCharacter(kind);
    // Moved past this level in the same save as the gift, so playing the level again after a loss
    // does not give a second unit.
    db->LEVEL_TAKE_CHAR(Saturating::Add(db->LEVEL_TAKE_CHAR(), kFreeCharacterEvery));
}

void GamePlayController::MergeCharacter(Block& target, Block& origin) {
    // With no unit on the target there is nothing to do, and the tutorial is not advanced either.
    if (!target.IsFill()) return;
    // The emptied cell, the merged unit's cell and the tutorial step: one save.
    const auto saved = DBController::SaveTogether();
    CharacterBase* targetUnit = target.CharacterBase();
    CharacterBase* originUnit = origin.CharacterBase();
    // A drop on its own cell or from an empty one has nothing to merge with.
    if (originUnit && originUnit != targetUnit &&
        targetUnit->GetLevel() == originUnit->GetLevel() &&
        targetUnit->GetTypeCharacter() == originUnit->GetTypeCharacter()) {
        engine::Log::Info("Blockkkkkkkkkk end type: {0}", targetUnit->GetTypeCharacter());
        // Level and type are read now because both units are destroyed before the merged one is
        // made.
        const int level = originUnit->GetLevel();
        const int type = targetUnit->GetTypeCharacter();
        // Found before anything is removed, since the old pair could not be brought back
        // afterwards. A pair already at kMaxUnitLevel gets no factory, so both units stay where
        // they are and only the button and the tutorial are updated.
        CharacterFactory* factory = nullptr;
        if ((type == 0 || type == 1) && level >= 1 && level < kMaxUnitLevel)
            factory =
                FactoryOf(type == 0 ? CharacterRange::Short : CharacterRange::Long, level + 1);
        if (!factory) {
            if (UIController* ui = uiController.get()) ui->UpdateBuyCharBtn();
            if (TutorialController* tutorial = tutorialController.get()) tutorial->DoStepTutorial();
            return;
        }
        // Two units of level 3 leave the board here and one of level 4 takes the target cell
        // below. The removal comes first so that the new unit finds the cell empty.
        RemoveMergedPair(origin, target, *targetUnit, *originUnit);
        SpawnOneCharacterMerge(target, type == 0 ? CharacterRange::Short : CharacterRange::Long,
                               level + 1);
        if (UIController* ui = uiController.get()) ui->UpdateBuyCharBtn();
    }
    if (TutorialController* tutorial = tutorialController.get()) tutorial->DoStepTutorial();
}

void GamePlayController::RemoveMergedPair(Block& origin, Block& target, CharacterBase& targetUnit,
                                          CharacterBase& originUnit) {
    origin.RemoveCharOnBlock();
    target.RemoveCharOnBlock();
    // Only the origin's saved record is cleared. The target's is overwritten a moment later, when
    // the merged unit is saved on that cell.
    BoardDataUtils::ClearBlockData(origin);
    // The list must lose both units, or the win check would wait for two deaths that can no longer
    // happen. This is done before Destroy, while the handles still lead to the units.
    RemoveUnit(_lstCharacterPlayer, &targetUnit);
    RemoveUnit(_lstCharacterPlayer, &originUnit);
    engine::Destroy(targetUnit.gameObject());
    engine::Destroy(originUnit.gameObject());
}

void GamePlayController::SpawnOneCharacterMerge(Block& cell, CharacterRange kind, int level) {
    CharacterBase* unit = SpawnPlayerUnitOn(cell, kind, level);
    if (!unit) return;
    if (UIController* ui = uiController.get()) ui->OpenUnlockNewCharacter(unit);
    // The merged unit has just been written to the saved board, so the controller's own pointer is
    // taken from there again.
    if (DBController* db = DBController::Instance()) dataPlayerOnBoard = db->DATA_BOARD();
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Merge, false);
    if (EffectController* effects = effectController.get())
        effects->PlayMergeEffect(unit->transform(), unit->transform().position());
}

// ---- test and design hooks

void GamePlayController::PlacePlayerCharacter(CharacterBase& unit, int row, int col) {
    engine::Log::Info("SpawnCharacter - row {0} - column {1}", row, col);
    Block* cell = CellAt(row, col);
    if (!cell) return;
    // The logged sum is the position PutOnCell gives the unit. Nothing is saved here;
    // SpawnPlayerUnitOn writes the record after this returns.
    const glm::vec3 at = cell->transform().position();
    engine::Log::Info("position {0} - offset {1} - sum {2}", VectorText(at),
                      VectorText(playerOffset), VectorText(at + playerOffset));
    PutOnCell(unit, *cell, Team::TeamB);
}

void GamePlayController::OnCheatSpawnCharacterShortOnBoardClick(int level) {
    engine::Log::Info("OnCheatSpawnCharacterShortOnBoardClick level {0}", level);
    SpawnCheat(CharacterRange::Short, level);
}

void GamePlayController::OnCheatSpawnCharacterLongOnBoardClick(int level) {
    SpawnCheat(CharacterRange::Long, level);
}

void GamePlayController::SpawnCheat(CharacterRange kind, int level) {
    // Checked up front so that a wrong level leaves a warning; SpawnOnFreeCells would just place
    // nothing. The spawn costs no coins and does not count as a purchase.
    if (!FactoryOf(kind, level)) {
        engine::Log::Warning("GamePlayController: no unit of level {0} to spawn", level);
        return;
    }
    const auto saved = DBController::SaveTogether();
    SpawnOnFreeCells(kind, GameConfig::CheatSpawnCount, level, Placement::Logged);
}

void GamePlayController::OnCheatAdd1BCoins() {
    if (DBController* db = DBController::Instance())
        db->COIN(CoinMath::Add(db->COIN(), kCheatCoins));
    UpdateCoin();
}

void GamePlayController::LoadEnemyTeam(int level) {
    try {
        // A failed load throws before the assignment, so the present enemy team and its data stay
        // as they were. Unlike the start of a match, no lower level is tried.
        dataEnemyOnBoard = BoardDataUtils::LoadJsonResource<DBBoard>(LevelResource(level));
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
        return;
    }
    for (const engine::Handle<CharacterBase>& entry : _lstCharacterEnemy) {
        CharacterBase* unit = entry.get();
        // Its cell reads empty from here on.
        if (unit) engine::Destroy(unit->gameObject());
    }
    // Emptied before the new team is spawned, because PutOnCell only appends and the win check
    // would otherwise count the old entries as well.
    _lstCharacterEnemy.clear();
    SpawnDataEnemyOnBoard();
}

void GamePlayController::ResetPlayerTeam() {
    // A board of 7 x 5 = 35 records with level and type -1, which stand for empty cells, so the
    // spawn below places no unit. It is a new object: this method does not itself write to the
    // board held by the save.
    auto blank = std::make_shared<DBBoard>();
    for (int row = 0; row < GameConfig::BoardRows; ++row)
        for (int col = 0; col < GameConfig::BoardCols; ++col)
            blank->data.push_back({row, col, -1, -1});
    dataPlayerOnBoard = blank;
    for (const engine::Handle<CharacterBase>& entry : _lstCharacterPlayer)
        if (CharacterBase* unit = entry.get()) engine::Destroy(unit->gameObject());
    _lstCharacterPlayer.clear();
    SpawnDataCharacterOnBoard();
}
