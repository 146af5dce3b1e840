/*
 * Tells the dependency container where each scene controller comes from, then binds the unit
 * factories for the theme picked by remote configuration. Objects set on the installer are checked
 * while the bindings are written, whereas controllers looked up in the scene are left for the
 * container to find. Interfaces are bound to their concrete classes here, so users of
 * ITargetChooser or IEnvironmentController need not know which class serves them. The factories
 * come last and depend on the template lookup and both name tables being filled in beforehand.
 */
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
    // The check runs as the binding is written, so an unset field stops the set-up there, with the
    // field's name in the error, before later bindings are made.
    if (engine::GameObject* g = object.get()) return *g;
    throw engine::di::InjectError(engine::Format("GamePlayInstaller: '{0}' is not set", field));
}

}  // namespace

// Numbers outside the enum, such as 7 or -1, also get the normal table. The reference points to a
// member of the installer and is valid only as long as the installer lives.
const DataPrefabsScpiptTable& GamePlayInstaller::ChosenTable(int themeGame) const {
    return themeGame == static_cast<int>(GameTheme::Halloween) ? dataPrefabsHalloween
                                                               : dataPrefabsOrigin;
}

void GamePlayInstaller::InstallBindings(engine::di::Container& c) {
    c.Bind<AudioController>().FoundInScene().Shared().CreatedAtOnce();
    // Resolved anew for each request, unlike the shared bindings around it, so units do not share
    // one animation object. The flag tells only whether shortCharacterPrefab is set; the template
    // itself is not passed on.
    c.Bind<ICharacterAnimation>()
        .To<CharacterAnimation>()
        .FoundUnder(static_cast<bool>(shortCharacterPrefab))
        .PerResolve();
    c.Bind<InputHandler>().FoundInScene().Shared();
    c.Bind<GamePlayController>().FoundOn(Required(gameplayObj, "gameplayObj")).Shared();
    c.Bind<ITargetChooser>().To<TargetChoosingController>().FoundInScene().Shared();
    c.Bind<BoardSetup>().FoundOn(Required(boardGrid, "boardGrid")).Shared();
    c.Bind<EffectHandler>().FoundOn(Required(gobjFxHandler, "gobjFxHandler")).Shared();
    c.Bind<ManagementCharacterInfo>()
        .FoundOn(Required(gobjInfoCharManager, "gobjInfoCharManager"))
        .Shared();
    c.Bind<UIController>()
        .FoundOn(Required(gobjUIController, "gobjUIController"))
        .Shared()
        .CreatedAtOnce();
    c.Bind<IEnvironmentController>()
        .To<EnvironmentController>()
        .FoundOn(Required(gobjEnvironment, "gobjEnvironment"))
        .Shared()
        .CreatedAtOnce();
    c.Bind<CameraController>()
        .FoundOn(Required(gobjMainCamera, "gobjMainCamera"))
        .Shared()
        .CreatedAtOnce();
    c.Bind<CurrencyController>()
        .FoundOn(Required(gobjCurrencyController, "gobjCurrencyController"))
        .Shared()
        .CreatedAtOnce();
    c.Bind<TutorialController>().FoundInScene().Shared();
    c.Bind<EffectController>().FoundInScene().Shared();
    c.Bind<UIScreenFade>().FoundInScene().Shared();
    c.Bind<CharacterAdsController>().FoundInScene().Shared();
    BindCharacterFactories(c);
}

void GamePlayInstaller::BindCharacterFactories(engine::di::Container& c) {
    // The theme is read once, here. A later change of the remote value reaches the units only when
    // the bindings are installed again.
    const DataPrefabsScpiptTable& table =
        ChosenTable(Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame());
    const size_t n = dataPrefabsHalloween.dataCharacterShort.size();
    auto find = [this](const std::vector<std::string>& list, size_t i) {
        if (i >= list.size())
            throw engine::di::InjectError(
                engine::Format("GamePlayInstaller: the template table has no entry {0}", i));
        // An unset lookup function is treated like an unknown name and ends in the same error.
        engine::TemplateRef found = templates ? templates(list[i]) : nullptr;
        if (!found)
            throw engine::di::InjectError(
                engine::Format("GamePlayInstaller: no unit template named '{0}'", list[i]));
        return found;
    };
    // List order sets the level: index 0 becomes "ShortLevel1" and "LongLevel1", index 7 becomes
    // level 8. A failing entry throws midway: if the long name at index 2 has no template,
    // ShortLevel3 is already bound and LongLevel3 is not.
    for (size_t i = 0; i < n; ++i) {
        c.BindTemplateFactory<CharacterBase>(engine::Format("ShortLevel{0}", i + 1))
            .FromTemplate(find(table.dataCharacterShort, i))
            .CreatedAtOnce();
        c.BindTemplateFactory<CharacterBase>(engine::Format("LongLevel{0}", i + 1))
            .FromTemplate(find(table.dataCharacterLong, i))
            .CreatedAtOnce();
    }
}
