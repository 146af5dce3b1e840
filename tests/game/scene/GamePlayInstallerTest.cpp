// The game scene's composition root: every injected contract resolves, the sixteen unit
// factories follow the theme, and a broken template table is reported.
#include <gtest/gtest.h>

#include "content/units/UnitTemplates.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/GamePlayInstaller.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/IEnvironmentController.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/CharacterAnimation.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/ITargetChooser.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TargetChoosingController.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// Uses TryResolve and a non-fatal check, so a missing contract shows up as a null with its name
// and the remaining contracts are still checked in the same run.
template <class T>
void ExpectResolves(engine::di::Container& c, const char* name) {
    EXPECT_NE(c.TryResolve<T>(), nullptr) << name;
}

TEST(GamePlayInstallerTest, EveryControllerOfTheSceneResolvesAndTheLoadLogsNoError) {
    GameSceneWorld w;
    // Capturing starts before Load, so the check below covers both the building of the scene and
    // the time it is given to settle.
    engine::LogCapture log;
    w.Load();
    EXPECT_FALSE(log.HasError()) << (log.Lines().empty() ? "" : log.Lines().front().text);
    engine::di::Container& c = w.container();
    ExpectResolves<AudioController>(c, "AudioController");
    ExpectResolves<InputHandler>(c, "InputHandler");
    ExpectResolves<GamePlayController>(c, "GamePlayController");
    ExpectResolves<ITargetChooser>(c, "ITargetChooser");
    ExpectResolves<BoardSetup>(c, "BoardSetup");
    ExpectResolves<EffectHandler>(c, "EffectHandler");
    ExpectResolves<ManagementCharacterInfo>(c, "ManagementCharacterInfo");
    ExpectResolves<UIController>(c, "UIController");
    ExpectResolves<IEnvironmentController>(c, "IEnvironmentController");
    ExpectResolves<CameraController>(c, "CameraController");
    ExpectResolves<CurrencyController>(c, "CurrencyController");
    ExpectResolves<TutorialController>(c, "TutorialController");
    ExpectResolves<EffectController>(c, "EffectController");
    ExpectResolves<UIScreenFade>(c, "UIScreenFade");
    ExpectResolves<CharacterAdsController>(c, "CharacterAdsController");
    // The shared ones are one object for everyone.
    EXPECT_EQ(c.TryResolve<GamePlayController>(), &w.game());
    // Comparing addresses matters here: w.input() searches the scene, so equality proves that the
    // container hands out the scene's own component and not a second one.
    EXPECT_EQ(c.TryResolve<InputHandler>(), &w.input());
}

TEST(GamePlayInstallerTest, TheMatchControllerRefusesAContainerThatLacksWhatItNeeds) {
    GameSceneWorld w;
    w.Load(0.1f);
    engine::GameObject& host = engine::GameObject::Create("AnotherGamePlay");
    host.SetActive(false);
    auto& other = host.AddComponent<GamePlayController>();
    // The scene's own container has every binding.
    engine::di::Resolver full(w.container(), &host);
    // The same controller is injected twice. This first pass shows that it can be injected at all,
    // so the error from the second pass can only come from the empty container.
    EXPECT_NO_THROW(other.Inject(full));
    // A container that forgot one names it, instead of a match that silently lacks it.
    engine::di::Container empty;
    engine::di::Resolver none(empty, &host);
    // A plain try block is used because the text of the error is checked too. ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        other.Inject(none);
        ADD_FAILURE() << "no InjectError";
    } catch (const engine::di::InjectError& e) {
        EXPECT_NE(std::string(e.what()).find("BoardSetup"), std::string::npos) << e.what();
    }
}

// Destroys the component of that type that the search finds. It does nothing when there is none,
// so a case can only pass if the load itself reports the contract.
template <class T>
void Without() {
    if (T* found = engine::FindObjectOfType<T>()) engine::Destroy(*found);
}

// The real game scene with one component taken away before the scene is injected: the load
// names the missing contract instead of a match that silently lacks a feature.
TEST(GamePlayInstallerTest, TheGameSceneMissingARequiredComponentNamesIt) {
    // The contract is the name expected in the log, and remove takes away the component behind it.
    // The two can differ: ITargetChooser is an interface, and TargetChoosingController is the
    // component removed for it.
    struct Case {
        const char* contract;
        void (*remove)();
    };
    const Case cases[] = {
        {"BoardSetup", &Without<BoardSetup>},
        {"ITargetChooser", &Without<TargetChoosingController>},
        {"EffectHandler", &Without<EffectHandler>},
        {"ManagementCharacterInfo", &Without<ManagementCharacterInfo>},
        {"TutorialController", &Without<TutorialController>},
        {"EffectController", &Without<EffectController>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contract);
        GameSceneWorld w;
        // The builder holds c by reference, which is fine because the scene is loaded and the
        // world destroyed within the same pass of the loop. The removal has to happen inside the
        // builder, since injection follows once the scene is built.
        w.runtime().RegisterScene("GameSceneWithout", [&c] {
            content::BuildGameScene();
            c.remove();
        });
        engine::LogCapture log;
        w.runtime().LoadSceneNow("GameSceneWithout");
        w.Step(3);
        // The level, the "no source" text and the contract name must all be in one line. Spread
        // over several lines they could come from unrelated messages and hide a contract that went
        // unreported.
        bool named = false;
        for (const engine::LogCapture::Line& line : log.Lines())
            if (line.level == engine::LogLevel::Error &&
                line.text.find("di: no source for") != std::string::npos &&
                line.text.find(c.contract) != std::string::npos)
                named = true;
        EXPECT_TRUE(named) << (log.Lines().empty() ? "" : log.Lines().front().text);
    }
}

TEST(GamePlayInstallerTest, SixteenFactoriesMakeUnitsOfTheirKindAndLevel) {
    GameSceneWorld w;
    w.Load();
    // Two kinds times eight levels give the sixteen factories. The id is the kind's prefix
    // followed by the level, so Long at level 3 asks for "LongLevel3".
    for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long})
        for (int level = 1; level <= 8; ++level) {
            const std::string id = engine::Format(
                kind == CharacterRange::Short ? "ShortLevel{0}" : "LongLevel{0}", level);
            SCOPED_TRACE(id);
            auto& factory = w.container().ResolveFactory<CharacterBase>(id);
            // Two units come from one factory, so the checks can tell a fresh unit per call from a
            // shared one, and likewise for their animations.
            CharacterBase& a = factory.Create();
            CharacterBase& b = factory.Create();
            EXPECT_NE(&a, &b);
            EXPECT_EQ(a.Range(), kind);
            EXPECT_EQ(a.GetLevel(), level);
            // Each unit gets its own animation from its own sub-container.
            ASSERT_NE(a.Anim(), nullptr);
            EXPECT_NE(a.Anim(), b.Anim());
        }
    // Levels end at 8. TryResolve is used because an unknown id is expected here and should come
    // back as null.
    EXPECT_EQ(w.container().TryResolve<engine::di::Factory<CharacterBase>>("ShortLevel9"), nullptr);
}

TEST(GamePlayInstallerTest, TheRemoteThemePicksTheTemplateTable) {
    // Each case pairs a remote value with the prefix of the template name it should lead to. With
    // no update, or with "0", ShortLevel3 uses "HalloweenShortLevel3"; with "1" it uses
    // "NormalShortLevel3".
    struct Case {
        const char* remote;  // null: no update has arrived
        const char* prefix;
    };
    for (const Case& c :
         {Case{nullptr, "Halloween"}, Case{"0", "Halloween"}, Case{"1", "Normal"}}) {
        SCOPED_TRACE(c.remote ? c.remote : "defaults");
        GameSceneWorld w;
        // The world is loaded once before the remote value is pushed, and only the second load is
        // expected to follow it.
        w.Load(0.1f);
        if (c.remote) {
            w.analytics->SetRemoteValue("theme_game", c.remote);
            w.analytics->PushRemoteConfigUpdate();
            // These frames let the pushed update be taken in before the scene is loaded again.
            w.Step(2);
        }
        w.Load(0.1f);  // the theme is read as the scene loads
        auto& factory = w.container().ResolveFactory<CharacterBase>("ShortLevel3");
        // Fatal, because the next line reads the template's name through this handle.
        ASSERT_TRUE(factory.tmpl());
        EXPECT_EQ(factory.tmpl()->name, std::string(c.prefix) + "ShortLevel3");
    }
}

TEST(GamePlayInstallerTest, AChosenTableShorterThanTheHalloweenListIsReported) {
    // The smaller world is enough here: the installer is filled in by hand and only its factory
    // binding is run, against a container of its own.
    GameWorld w;
    engine::GameObject& host = engine::GameObject::Create("Installer");
    auto& installer = host.AddComponent<GamePlayInstaller>();
    installer.dataPrefabsHalloween = DataPrefabsScpiptTable::ForTheme(GameTheme::Halloween);
    // The copy is taken before the entry is removed, so the other table keeps its full list and
    // only the chosen one ends up short, with no eighth long unit.
    installer.dataPrefabsOrigin = installer.dataPrefabsHalloween;
    installer.dataPrefabsHalloween.dataCharacterLong.pop_back();  // Halloween is chosen
    // The installer looks its templates up by name through this function, so it must be set before
    // the factories are bound.
    installer.templates = [](const std::string& name) {
        return content::units::UnitTemplate(name);
    };
    engine::di::Container c;
    EXPECT_THROW(installer.BindCharacterFactories(c), engine::di::InjectError);
    // Everything before the missing entry was bound.
    EXPECT_NE(c.TryResolve<engine::di::Factory<CharacterBase>>("ShortLevel8"), nullptr);
    // Binding is not rolled back when it throws. The short units are already bound by then, and
    // the long unit of level 8 is the one left out.
    EXPECT_EQ(c.TryResolve<engine::di::Factory<CharacterBase>>("LongLevel8"), nullptr);
}

}  // namespace
}  // namespace tl::test
