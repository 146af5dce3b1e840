#pragma once
// A game scene for the match controller, wired by the game's installer: the save store, the
// board, the camera rig, targeting, stats, the shipped coin tables and the sixteen unit
// factories of the Normal theme, with the outside services faked
// (a ready rewarded ad and interstitial, the review prompt). Optional: a tutorial controller with
// a step list of a given length and the screen fade. The scene is registered as "GamePlay", so
// the controller's reload builds it again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/AdsController.h"
#include "game/services/InAppReviewController.h"
#include "tests/support/MatchScene.h"
#include "tests/support/ServiceWorld.h"

namespace tl::test {

struct MatchOptions {
    // 0: no tutorial controller in the scene.
    int tutorialSteps = 0;
    bool withFade = false;
    bool withCamera = true;
    bool withEffects = false;
};

class MatchWorld : public ServiceWorld {
public:
    static constexpr const char* kInter = "inter-1";
    static constexpr const char* kReward = "reward-1";

    explicit MatchWorld(MatchOptions options = {}) : options_(options) {
        runtime().RegisterScene(GamePlayController::kGameSceneName, [this] { Build(); });
        // The long-lived services, as the first scene leaves them: awake and kept.
        Spawn<Vex::Ad::AdsController>("Ads", [](Vex::Ad::AdsController& c) {
            c.interstitialAdUnitId = kInter;
            c.rewardAdUnitId = kReward;
            c.SetDontDestroyOnLoad(true);
        });
        Spawn<InAppReviewController>(
            "Review", [](InAppReviewController& c) { c.SetDontDestroyOverload(true); });
        Spawn<DBController>("DB", [](DBController& c) { c.SetDontDestroyOverload(true); });
        Step();  // the ad controller starts the SDK
        ads->FinishInitialization(platform::ads::ConsentRule::DoesNotApply);
        ads->CompleteLoad(kInter);
        ads->CompleteLoad(kReward);
    }
    // Builds the scene; its components start on the next Step.
    void Open() { runtime().LoadSceneNow(GamePlayController::kGameSceneName); }
    // Builds the scene and runs its start.
    void Start() {
        Open();
        Step();
    }

    DBController& db() { return *DBController::Instance(); }
    GamePlayController& game() { return *engine::FindObjectOfType<GamePlayController>(); }
    BoardSetup& board() { return *engine::FindObjectOfType<BoardSetup>(); }
    Block& cell(int row, int col) { return *board().GetBlock(row, col); }
    CharacterBase* unitAt(int row, int col) { return cell(row, col).CharacterBase(); }
    const DBBlock& saved(int row, int col) {
        return db().DATA_BOARD()->data.at(static_cast<size_t>(col + row * 5));
    }
    // The player's saved board with units only at the given cells.
    void SaveBoard(const std::vector<DBBlock>& units) {
        auto board = std::make_shared<DBBoard>();
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) board->data.push_back({r, c, -1, -1});
        for (const DBBlock& u : units)
            board->data.at(static_cast<size_t>(u.column + u.row * 5)) = u;
        db().DATA_BOARD(board);
    }
    // Enough game time for the camera and the fade, stepped.
    void Wait(float seconds) { StepSeconds(seconds); }

    std::vector<nlohmann::ordered_json> Progressions() const {
        return Records("analytics", "progression");
    }
    std::vector<nlohmann::ordered_json> Designs() const { return Records("analytics", "design"); }

private:
    void Build() {
        MatchSceneOptions scene;
        scene.withCamera = options_.withCamera;
        scene.withEffects = options_.withEffects;
        scene.withFade = options_.withFade;
        scene.tutorialSteps = options_.tutorialSteps;
        BuildMatchScene(scene);
    }

    MatchOptions options_;
};

}  // namespace tl::test
