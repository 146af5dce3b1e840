/*
 * Sets up what a match needs around the controller and rebuilds the scene on request. The
 * constructor spawns the services that outlive a scene and brings the ads to the ready state, but
 * builds no scene; it registers Build, which runs whenever the scene is loaded, by Open or by a
 * reload. Components start on the step after a build, which leaves a gap for tests to edit the
 * save. The accessors look the live objects up at the time of the call, so they stay usable after
 * a reload, while references taken earlier do not.
 */
#pragma once
// A game scene for the match controller: the save store, the board, the camera rig, targeting,
// stats, the shipped coin tables and the sixteen unit factories, with the outside services faked
// (a ready rewarded ad and interstitial, the review prompt). Optional: a tutorial controller with
// a step list of a given length and the screen fade. The scene is registered as "GamePlay", so
// the controller's reload builds it again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/board/BoardContent.h"
#include "content/effects/EffectsContent.h"
#include "content/units/UnitTemplates.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "game/data/DBController.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/TutorialController.h"
#include "game/services/AdsController.h"
#include "game/services/InAppReviewController.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/CharacterAnimation.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TargetChoosingController.h"
#include "tests/game/services/ServiceWorld.h"

namespace tl::test {

// Callers name the fields they change, as in {.withFade = true}; such initializers must follow the
// order of declaration, so keep the order when adding one.
struct MatchOptions {
    // 0: no tutorial controller in the scene.
    int tutorialSteps = 0;
    // Adds a canvas with the fade on it, which also delays the result of a match by about a
    // second.
    bool withFade = false;
    // When false, no CameraController is bound in the container at all.
    bool withCamera = true;
    bool withEffects = false;
};

// The registered scene builder captures this, so a world must stay where it was created and
// outlive the loads of its scene.
class MatchWorld : public ServiceWorld {
public:
    // The ids only have to agree: the constructor gives them to the ad controller and then
    // completes the loads under the same ids.
    static constexpr const char* kInter = "inter-1";
    static constexpr const char* kReward = "reward-1";

    explicit MatchWorld(MatchOptions options = {}) : options_(options) {
        // The coin tables are static and survive from one test to the next. Clearing them and the
        // flag makes this world start from unread tables, even after a test that filled them by
        // hand.
        CoinTables::levelCoinData.data.clear();
        CoinTables::coinBuyCharacterData.data.clear();
        CoinTables::isLoaded = false;
        runtime().RegisterScene(GamePlayController::kGameSceneName, [this] { Build(); });
        // The long-lived services, as the first scene leaves them: awake and kept.
        Spawn<Vex::Ad::AdsController>("Ads", [](Vex::Ad::AdsController& c) {
            c.interstitialAdUnitId = kInter;
            c.rewardAdUnitId = kReward;
            // Without this, loading the game scene would destroy the service along with the other
            // objects.
            c.SetDontDestroyOnLoad(true);
        });
        Spawn<InAppReviewController>(
            "Review", [](InAppReviewController& c) { c.SetDontDestroyOverload(true); });
        // The store is kept too, so a level or board saved in one match is there when the next
        // scene starts.
        Spawn<DBController>("DB", [](DBController& c) { c.SetDontDestroyOverload(true); });
        Step();  // the ad controller starts the SDK
        // The order matters: the step above starts the SDK, this ends its initialization, and then
        // the two loads complete, which leaves an interstitial and a rewarded ad ready.
        ads->FinishInitialization(platform::ads::ConsentDialogState::DoesNotApply);
        ads->CompleteLoad(kInter);
        ads->CompleteLoad(kReward);
    }
    ~MatchWorld() {
        // Cleared again on the way out, so that tests without a MatchWorld do not inherit these
        // rows.
        CoinTables::levelCoinData.data.clear();
        CoinTables::coinBuyCharacterData.data.clear();
        CoinTables::isLoaded = false;
    }

    // Builds the scene; its components start on the next Step.
    void Open() { runtime().LoadSceneNow(GamePlayController::kGameSceneName); }
    // Builds the scene and runs its start.
    void Start() {
        // Leaves no gap between building and starting. To change the save for this match, do it
        // before the call, or use Open and Step separately.
        Open();
        Step();
    }

    DBController& db() { return *DBController::Instance(); }
    // Searches the scene on each call, so after a reload it returns the new controller. It
    // dereferences the result unchecked and may be called only while a game scene is loaded.
    GamePlayController& game() { return *engine::FindObjectOfType<GamePlayController>(); }
    BoardSetup& board() { return *engine::FindObjectOfType<BoardSetup>(); }
    Block& cell(int row, int col) { return *board().GetBlock(row, col); }
    CharacterBase* unitAt(int row, int col) { return cell(row, col).CharacterBase(); }
    // Cells are stored row by row, five to a row: row 6, column 2 is index 2 + 6 * 5 = 32. An
    // index past the board makes at() throw, but a column of 5 or more would land in the next row.
    const DBBlock& saved(int row, int col) {
        return db().DATA_BOARD()->data.at(static_cast<size_t>(col + row * 5));
    }
    // The player's saved board with units only at the given cells.
    void SaveBoard(const std::vector<DBBlock>& units) {
        // A new board replaces the saved one as a whole; nothing of the earlier board remains.
        auto board = std::make_shared<DBBoard>();
        // Fills in 35 empty cells, with -1 for both level and type, in the same row-by-row order
        // that the index below and saved() rely on.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) board->data.push_back({r, c, -1, -1});
        // A unit overwrites the empty record at its cell. If two units name the same cell, the
        // later one wins.
        for (const DBBlock& u : units)
            board->data.at(static_cast<size_t>(u.column + u.row * 5)) = u;
        db().DATA_BOARD(board);
    }
    // Enough game time for the camera and the fade, stepped.
    void Wait(float seconds) { StepSeconds(seconds); }

    // Tests read the first record as the start of the match and the last as its latest outcome.
    std::vector<nlohmann::ordered_json> Progressions() const {
        return Records("analytics", "progression");
    }
    std::vector<nlohmann::ordered_json> Designs() const { return Records("analytics", "design"); }

private:
    // Runs again for each load, so whatever it creates must come from options_ and fresh objects,
    // never from the scene before.
    void Build() {
        auto& gameplayObj = engine::GameObject::Create("GamePlay");
        gameplayObj.AddComponent<GamePlayController>();
        engine::GameObject::Create("TargetChooser").AddComponent<TargetChoosingController>();
        auto& infoObj = engine::GameObject::Create("InfoCharManager");
        // The character data uses the same Normal theme as the unit templates bound below.
        infoObj.AddComponent<ManagementCharacterInfo>().SetDataAllCharacters(
            DataAllCharacterScriptTable::ForTheme(GameTheme::Normal));
        auto& currencyObj = engine::GameObject::Create("Currency");
        currencyObj.AddComponent<CurrencyController>();
        BoardSetup& board = content::board::BuildBoard();
        // The pointers to optional parts stay null when their option is off; the installer then
        // skips the binding.
        engine::GameObject* cameraObj = nullptr;
        if (options_.withCamera) cameraObj = &content::board::BuildCameraRig().gameObject();
        engine::GameObject* fxObj = nullptr;
        engine::GameObject* effectsObj = nullptr;
        if (options_.withEffects) {
            fxObj = &content::effects::BuildEffectHandler().gameObject();
            effectsObj = &content::effects::BuildEffectController().gameObject();
        }
        engine::GameObject* fadeObj = nullptr;
        if (options_.withFade) {
            engine::GameObject& canvas = engine::GameObject::Create("Canvas");
            canvas.AddComponent<engine::Canvas>();
            fadeObj = &content::effects::BuildScreenFade(canvas).gameObject();
        }
        engine::GameObject* tutorialObj = nullptr;
        if (options_.tutorialSteps > 0) {
            tutorialObj = &engine::GameObject::Create("Tutorial");
            // Fills the list with copies of one step that raises the saved stage by one. With
            // tutorialSteps = 3, running each step once takes a stage of 0 to 3.
            std::vector<TutorialController::Step> steps(
                static_cast<size_t>(options_.tutorialSteps), [](TutorialController&) {
                    DBController& db = *DBController::Instance();
                    db.STAGE_TUTORIAL(db.STAGE_TUTORIAL() + 1);
                });
            tutorialObj->AddComponent<TutorialController>().ConfigureScene(steps, nullptr, nullptr);
        }
        // Taken as a pointer so that the installer's copying capture copies an address and not the
        // object.
        engine::GameObject* boardObj = &board.gameObject();
        // Comes after the objects are created, since the bindings point at components on them. The
        // three objects held as references are captured by reference, because a copying capture
        // would try to copy the objects themselves.
        engine::di::InstallScene(
            [=, &gameplayObj, &infoObj, &currencyObj](engine::di::Container& c) {
                c.Bind<BoardSetup>().FromComponentOn(*boardObj).AsSingle();
                if (cameraObj) c.Bind<CameraController>().FromComponentOn(*cameraObj).AsSingle();
                if (fxObj) c.Bind<EffectHandler>().FromComponentOn(*fxObj).AsSingle();
                if (effectsObj) c.Bind<EffectController>().FromComponentOn(*effectsObj).AsSingle();
                if (fadeObj) c.Bind<UIScreenFade>().FromComponentOn(*fadeObj).AsSingle();
                if (tutorialObj)
                    c.Bind<TutorialController>().FromComponentOn(*tutorialObj).AsSingle();
                // Transient, unlike its neighbours: each request is resolved anew, so units do not
                // share one animation.
                c.Bind<ICharacterAnimation>()
                    .To<CharacterAnimation>()
                    .FromComponentInChildren(true)
                    .AsTransient();
                c.Bind<GamePlayController>().FromComponentOn(gameplayObj).AsSingle();
                c.Bind<ITargetChooser>()
                    .To<TargetChoosingController>()
                    .FromComponentInHierarchy()
                    .AsSingle();
                c.Bind<ManagementCharacterInfo>().FromComponentOn(infoObj).AsSingle();
                // NonLazy creates the binding's instance with the container instead of waiting for
                // a first request.
                c.Bind<CurrencyController>().FromComponentOn(currencyObj).AsSingle().NonLazy();
                // The ids run from ShortLevel1 to ShortLevel8 and from LongLevel1 to LongLevel8.
                // There is no factory beyond level 8, so a saved unit of level 9 could not be
                // built.
                for (int level = 1; level <= 8; ++level) {
                    c.BindFactory<CharacterBase>(engine::Format("ShortLevel{0}", level))
                        .FromTemplate(content::units::UnitTemplate(GameTheme::Normal,
                                                                   CharacterRange::Short, level));
                    c.BindFactory<CharacterBase>(engine::Format("LongLevel{0}", level))
                        .FromTemplate(content::units::UnitTemplate(GameTheme::Normal,
                                                                   CharacterRange::Long, level));
                }
            });
    }

    // Kept for the life of the world, because a reload needs the same options again.
    MatchOptions options_;
};

}  // namespace tl::test
