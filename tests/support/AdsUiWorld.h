/*
 * Splits the set-up into what lives as long as the world and what each scene load builds anew. The
 * constructor fills the coin table, spawns the two lasting controllers, makes a reward ad ready
 * and registers Build as the scene "Game". LoadGame then runs Build, which creates the objects and
 * points the handles at them. A test sets remote values with Remote, calls LoadGame, and only then
 * uses the accessors for scene objects.
 */
#pragma once
// A game scene reduced to the flying reward character and its popup: the save store, the screen
// controller with a coin label, the popup, both characters and the camera; the analytics and ad
// controllers persist across loads as in the game, and their SDKs are the fakes.
#include <cstdint>
#include <string>

#include "content/board/BoardContent.h"
#include "content/ui/WatchAds.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/CharacterRewardAds.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/WatchAdsHub.h"
#include "game/ui/UIController.h"
#include "tests/support/ServiceWorld.h"

namespace tl::test {

inline constexpr const char* kRewardUnit = "reward-unit";

class AdsUiWorld : public ServiceWorld {
public:
    AdsUiWorld() {
        // Position 1 holds level 2: the offer reads rows by position.
        CoinTables::levelCoinData.data = {{1, 100, 10}, {2, 250, 10}, {3, 400, 10}};
        CoinTables::isLoaded = true;
        Spawn<Vex::Analytic::GameAnalyticController>("Analytics",
                                                     [](auto& c) { c.SetDontDestroyOnLoad(true); });
        // The ad unit id and the keep-across-loads flag are set while spawning, before the Step
        // below runs the first frame.
        Spawn<Vex::Ad::AdsController>("Ads", [](auto& c) {
            c.rewardAdUnitId = kRewardUnit;
            c.SetDontDestroyOnLoad(true);
        });
        Step();
        // Initialization is reported before the load is completed, so a reward ad is ready before
        // any scene is loaded.
        ads->FinishInitialization();
        ads->CompleteLoad(kRewardUnit);
        runtime().RegisterScene("Game", [this] { Build(); });
    }
    // Remote values travel as text: Remote(true, 2, 3) sets "true", "2" and "3". All three are set
    // before the one push, so listeners never see a mix of old and new values.
    void Remote(bool fly, int theme, int numFly) {
        analytics->SetRemoteValue("fly_ads", fly ? "true" : "false");
        analytics->SetRemoteValue("theme_game", std::to_string(theme));
        analytics->SetRemoteValue("c_fly_ads", std::to_string(numFly));
        analytics->PushRemoteConfigUpdate();
    }
    // Loads the scene and runs the frame in which its components start.
    void LoadGame() {
        runtime().LoadSceneNow("Game");
        Step();
    }

    DBController& db() { return *DBController::Instance(); }
    // This and the other accessors for scene objects dereference handles that Build fills, so they
    // need a LoadGame first. References taken from them belong to that load; fetch them again
    // after the next.
    CharacterAdsController& controller() { return *controller_; }
    CharacterRewardAds& dragon() { return *dragon_; }
    CharacterRewardAds& witch() { return *witch_; }
    WatchAdsHub& popup() { return *popup_; }
    engine::Text& coinLabel() { return *coinLabel_; }
    // The popup opens and closes by scaling its main panel, so this number tells how far open it
    // is.
    float PopupScale() { return popup_->Main()->localScale().x; }

private:
    // Runs again on each load of "Game". The label and popup are made before the UIController,
    // whose scene fields refer to them.
    void Build() {
        engine::GameObject::Create("DB").AddComponent<DBController>();
        content::board::BuildCameraRig();
        engine::GameObject& canvas = engine::ui::CreateElement("Canvas");
        canvas.AddComponent<engine::Canvas>();
        coinLabel_ = engine::Handle<engine::Text>(
            engine::ui::CreateElement("TxtCoin", &canvas).AddComponent<engine::Text>());
        popup_ = engine::Handle<WatchAdsHub>(content::ui::BuildWatchAdsPopup(canvas));
        engine::GameObject& uiObj = engine::GameObject::Create("UIController");
        auto& ui = uiObj.AddComponent<UIController>();
        ui.EditScene().txtCoin = coinLabel_;
        ui.EditScene().watchAdsPopup = engine::Handle<IPopup>(popup_.get());
        controller_ = engine::Handle<CharacterAdsController>(content::ui::BuildCharacterAds());
        auto models = engine::Runtime::Current().FindObjectsOfType<CharacterRewardAds>(true);
        // Sorted by object name: "CharacterDragon" becomes dragon_, anything else witch_. Renaming
        // the dragon object would leave dragon_ without a target.
        for (CharacterRewardAds* m : models)
            (m->gameObject().name() == "CharacterDragon" ? dragon_ : witch_) =
                engine::Handle<CharacterRewardAds>(m);
        // Binds the UIController already built above, shared by all who ask for it, in place of a
        // new one.
        engine::di::InstallScene(
            [&uiObj](engine::di::Container& c) { c.Bind<UIController>().FoundOn(uiObj).Shared(); });
    }

    // Handles and not references, because the objects go away with their scene while this world
    // lives on.
    engine::Handle<CharacterAdsController> controller_;
    engine::Handle<CharacterRewardAds> dragon_;
    engine::Handle<CharacterRewardAds> witch_;
    engine::Handle<WatchAdsHub> popup_;
    engine::Handle<engine::Text> coinLabel_;
};

}  // namespace tl::test
