// One reset brings every piece of the game's run state back to a fresh start: a second run in
// the same process sees nothing the first one left.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/core/Scene.h"
#include "game/gameplay/CurrencyController.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/GameConfig.h"
#include "game/gameplay/RunState.h"
#include "game/gameplay/SessionStats.h"
#include "game/gameplay/Vibration.h"
#include "game/services/AdsController.h"
#include "game/services/TemplateResources.h"
#include "game/ui/SettingPopup.h"
#include "platform/vibrator/FakeVibrator.h"
#include "tests/support/GameWorld.h"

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

}  // namespace
