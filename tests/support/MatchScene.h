#pragma once
// The match controller's scene for the match and battle fixtures, wired by the game's own
// installer so that a test never restates the bindings. Pieces a fixture leaves out are there as
// components with nothing set up, which do nothing; the full scene as the game builds it is
// GameSceneWorld's.
#include <memory>
#include <string>
#include <vector>

#include "content/board/BoardContent.h"
#include "content/effects/EffectsContent.h"
#include "content/ui/Environments.h"
#include "content/units/UnitTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "game/data/DBController.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/data/DataPrefabsScpiptTable.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GamePlayInstaller.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/TutorialController.h"
#include "game/services/CharacterAdsController.h"
#include "game/ui/AudioController.h"
#include "game/ui/EnvironmentController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TargetChoosingController.h"

namespace tl::test {

struct MatchSceneOptions {
    // The units of this theme, whatever the remote theme says.
    GameTheme theme = GameTheme::Normal;
    // The stats table; the theme's when null.
    std::shared_ptr<const DataAllCharacterScriptTable> stats;
    bool withBoard = true;
    bool withCamera = true;
    // The floating texts and board effects.
    bool withEffects = false;
    bool withFade = false;
    // Steps of the tutorial, each one advancing the saved stage; 0: none.
    int tutorialSteps = 0;
};

namespace detail {
template <class T>
engine::GameObject& Inert(const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<T>();
    return go;
}
}  // namespace detail

// Builds the objects in the current runtime and installs the container; for a scene builder.
inline void BuildMatchScene(const MatchSceneOptions& o) {
    using detail::Inert;
    using engine::GameObject;
    auto& gameplayObj = GameObject::Create("GamePlay");
    gameplayObj.AddComponent<GamePlayController>();
    GameObject::Create("TargetChooser").AddComponent<TargetChoosingController>();
    auto& infoObj = GameObject::Create("InfoCharManager");
    auto& info = infoObj.AddComponent<ManagementCharacterInfo>();
    info.SetDataAllCharacters(o.stats ? o.stats : DataAllCharacterScriptTable::ForTheme(o.theme));
    auto& currencyObj = GameObject::Create("Currency");
    currencyObj.AddComponent<CurrencyController>();
    GameObject& boardObj =
        o.withBoard ? content::board::BuildBoard().gameObject() : Inert<BoardSetup>("Board");
    GameObject& cameraObj = o.withCamera ? content::board::BuildCameraRig().gameObject()
                                         : Inert<CameraController>("Camera");
    GameObject& fxObj = o.withEffects ? content::effects::BuildEffectHandler().gameObject()
                                      : Inert<EffectHandler>("FxHandler");
    if (o.withEffects)
        content::effects::BuildEffectController();
    else
        Inert<EffectController>("Effects");
    if (o.withFade) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        content::effects::BuildScreenFade(canvas);
    } else {
        Inert<UIScreenFade>("Fade");
    }
    std::vector<TutorialController::Step> steps(static_cast<size_t>(o.tutorialSteps),
                                                [](TutorialController&) {
                                                    DBController& db = *DBController::Instance();
                                                    db.STAGE_TUTORIAL(db.STAGE_TUTORIAL() + 1);
                                                });
    GameObject::Create("Tutorial")
        .AddComponent<TutorialController>()
        .ConfigureScene(steps, nullptr, nullptr);
    GameObject& uiObj = Inert<UIController>("UI");
    EnvironmentController& environment = content::ui::BuildEnvironments();
    Inert<AudioController>("Audio");
    Inert<InputHandler>("Input");
    Inert<CharacterAdsController>("CharacterAds");

    auto& installer = GameObject::Create("GamePlayInstaller").AddComponent<GamePlayInstaller>();
    installer.gameplayObj = engine::Handle<GameObject>(gameplayObj);
    installer.boardGrid = engine::Handle<GameObject>(boardObj);
    installer.shortCharacterPrefab =
        content::units::UnitTemplate(o.theme, CharacterRange::Short, 1);
    installer.dataPrefabsHalloween = DataPrefabsScpiptTable::ForTheme(o.theme);
    installer.dataPrefabsOrigin = DataPrefabsScpiptTable::ForTheme(o.theme);
    installer.gobjFxHandler = engine::Handle<GameObject>(fxObj);
    installer.gobjInfoCharManager = engine::Handle<GameObject>(infoObj);
    installer.gobjUIController = engine::Handle<GameObject>(uiObj);
    installer.gobjEnvironment = engine::Handle<GameObject>(environment.gameObject());
    installer.gobjMainCamera = engine::Handle<GameObject>(cameraObj);
    installer.gobjCurrencyController = engine::Handle<GameObject>(currencyObj);
    installer.templates = [](const std::string& name) {
        return content::units::UnitTemplate(name);
    };
    engine::di::InstallScene(
        [handle = engine::Handle<GamePlayInstaller>(installer)](engine::di::Container& c) {
            if (GamePlayInstaller* i = handle.get()) i->InstallBindings(c);
        });
}

}  // namespace tl::test
