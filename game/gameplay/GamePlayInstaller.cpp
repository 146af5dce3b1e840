#include "game/gameplay/GamePlayInstaller.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameTheme.h"
#include "game/gameplay/InputHandler.h"
#include "game/gameplay/TutorialController.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/EnvironmentController.h"
#include "game/ui/IEnvironmentController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/CharacterAnimation.h"
#include "game/units/CharacterBase.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TargetChoosingController.h"

namespace {

// A set-up field the scene forgot is an error of the scene; the container reports the contract.
engine::GameObject& Required(const engine::Handle<engine::GameObject>& object, const char* field) {
    if (engine::GameObject* g = object.get()) return *g;
    throw engine::di::InjectError(engine::Format("GamePlayInstaller: '{0}' is not set", field));
}

}  // namespace

const DataPrefabsScpiptTable& GamePlayInstaller::ChosenTable(int themeGame) const {
    return themeGame == static_cast<int>(GameTheme::Halloween) ? dataPrefabsHalloween
                                                               : dataPrefabsOrigin;
}

void GamePlayInstaller::InstallBindings(engine::di::Container& c) {
    c.Bind<AudioController>().FromComponentInHierarchy().AsSingle().NonLazy();
    c.Bind<ICharacterAnimation>()
        .To<CharacterAnimation>()
        .FromComponentInChildren(static_cast<bool>(shortCharacterPrefab))
        .AsTransient();
    c.Bind<InputHandler>().FromComponentInHierarchy().AsSingle();
    c.Bind<GamePlayController>().FromComponentOn(Required(gameplayObj, "gameplayObj")).AsSingle();
    c.Bind<ITargetChooser>().To<TargetChoosingController>().FromComponentInHierarchy().AsSingle();
    c.Bind<BoardSetup>().FromComponentOn(Required(boardGrid, "boardGrid")).AsSingle();
    c.Bind<EffectHandler>().FromComponentOn(Required(gobjFxHandler, "gobjFxHandler")).AsSingle();
    c.Bind<ManagementCharacterInfo>()
        .FromComponentOn(Required(gobjInfoCharManager, "gobjInfoCharManager"))
        .AsSingle();
    c.Bind<UIController>()
        .FromComponentOn(Required(gobjUIController, "gobjUIController"))
        .AsSingle()
        .NonLazy();
    c.Bind<IEnvironmentController>()
        .To<EnvironmentController>()
        .FromComponentOn(Required(gobjEnvironment, "gobjEnvironment"))
        .AsSingle()
        .NonLazy();
    c.Bind<CameraController>()
        .FromComponentOn(Required(gobjMainCamera, "gobjMainCamera"))
        .AsSingle()
        .NonLazy();
    c.Bind<CurrencyController>()
        .FromComponentOn(Required(gobjCurrencyController, "gobjCurrencyController"))
        .AsSingle()
        .NonLazy();
    c.Bind<TutorialController>().FromComponentInHierarchy().AsSingle();
    c.Bind<EffectController>().FromComponentInHierarchy().AsSingle();
    c.Bind<UIScreenFade>().FromComponentInHierarchy().AsSingle();
    c.Bind<CharacterAdsController>().FromComponentInHierarchy().AsSingle();
    BindCharacterFactories(c);
}

void GamePlayInstaller::BindCharacterFactories(engine::di::Container& c) {
    const DataPrefabsScpiptTable& table =
        ChosenTable(Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame());
    const size_t n = dataPrefabsHalloween.dataCharacterShort.size();
    auto find = [this](const std::vector<std::string>& list, size_t i) {
        if (i >= list.size())
            throw engine::di::InjectError(
                engine::Format("GamePlayInstaller: the template table has no entry {0}", i));
        engine::TemplateRef found = templates ? templates(list[i]) : nullptr;
        if (!found)
            throw engine::di::InjectError(
                engine::Format("GamePlayInstaller: no unit template named '{0}'", list[i]));
        return found;
    };
    for (size_t i = 0; i < n; ++i) {
        c.BindFactory<CharacterBase>(engine::Format("ShortLevel{0}", i + 1))
            .FromTemplate(find(table.dataCharacterShort, i))
            .NonLazy();
        c.BindFactory<CharacterBase>(engine::Format("LongLevel{0}", i + 1))
            .FromTemplate(find(table.dataCharacterLong, i))
            .NonLazy();
    }
}
