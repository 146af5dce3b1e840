// One reset brings every piece of the game's run state back to a fresh start: a second run in
// the same process sees nothing the first one left.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/GameConfig.h"
#include "game/gameplay/RunState.h"
#include "game/gameplay/SessionStats.h"
#include "game/gameplay/Vibration.h"
#include "game/services/AdsController.h"
#include "game/services/TemplateResources.h"
#include "game/tools/JsonFileStore.h"
#include "game/ui/SettingPopup.h"
#include "platform/vibrator/FakeVibrator.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

namespace {

struct Hub : engine::Component {
    void On(const std::any&) {}
};

TEST(RunStateTest, ASecondRunStartsFromNothingTheFirstLeft) {
    auto vibrator = std::make_shared<platform::vibrator::FakeVibrator>();
    {
        tl::test::GameWorld first;
        GameConfig::TutorialLongHitCount = 2;
        GameConfig::TutorialShortHitCount = 3;
        CoinTables::pastEndLogged = true;
        CoinTables::isLoaded = true;
        SessionStats::matchesPlayed = 4;
        runState.session.settingOpens = 5;
        Vibration::SetVibrator(vibrator);
        Vex::Ad::AdsController::onSdkInitialized.Add([] {});
        TemplateResources::Register("Thing",
                                    engine::MakeTemplate("Thing", [](engine::GameObject&) {}));
        auto& hub = engine::GameObject::Create("hub").AddComponent<Hub>();
        EventBus::AddListener(GameEvent::NormalLight, &hub, &Hub::On);
    }
    // Its object is gone, yet a hub that was never emptied would still count it.
    tl::test::GameWorld second;
    EXPECT_EQ(GameConfig::TutorialLongHitCount, 0);
    EXPECT_EQ(GameConfig::TutorialShortHitCount, 0);
    EXPECT_FALSE(CoinTables::pastEndLogged);
    EXPECT_FALSE(CoinTables::isLoaded);
    EXPECT_EQ(SessionStats::matchesPlayed, 0);
    EXPECT_EQ(SettingPopup::OpenCount(), 0);
    Vibration::Vibrate(10);
    EXPECT_TRUE(vibrator->Calls().empty());
    EXPECT_TRUE(Vex::Ad::AdsController::onSdkInitialized.Empty());
    EXPECT_EQ(TemplateResources::Find("Thing"), nullptr);
    EXPECT_EQ(EventBus::ListenerCount(GameEvent::NormalLight), 0);
}

// What a run points elsewhere (the resource root, the editor's levels folder and device build,
// the text measurer) is held by an override the fixture owns: a second run sees the defaults.
TEST(RunStateTest, ASecondRunSeesNoneOfTheFirstsOverrides) {
    using Vex::Level::Generator::JsonFileStore;
    const std::string root = engine::Resources::Root();
    const glm::vec2 approximate = engine::Text::Measure("merge", 20, false);
    {
        tl::test::TempDir dir;
        engine::Resources::RootOverride resources(dir.Path().string());
        JsonFileStore::Override levels(dir.Path() / "levels", true);
        engine::Text::MeasurerScope measurer(
            [](std::string_view, int, bool) { return glm::vec2(1, 1); });
        tl::test::GameWorld first;
        ASSERT_EQ(engine::Resources::Root(), dir.Path().string());
        ASSERT_EQ(JsonFileStore::LevelsDirectory(), dir.Path() / "levels");
        ASSERT_TRUE(JsonFileStore::deviceBuild());
        ASSERT_EQ(engine::Text::Measure("merge", 20, false), glm::vec2(1, 1));
    }
    tl::test::GameWorld second;
    EXPECT_EQ(engine::Resources::Root(), root);
    EXPECT_EQ(JsonFileStore::LevelsDirectory(), std::filesystem::path(root));
    EXPECT_FALSE(JsonFileStore::deviceBuild());
    EXPECT_EQ(engine::Text::Measure("merge", 20, false), approximate);
}

}  // namespace
