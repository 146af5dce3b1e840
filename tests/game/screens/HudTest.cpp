/*
 * Checks the HUD's coin text, its slide before a battle, the debug group, the delayed
 * free-character popup and the enemy damage readout. Build puts the HUD on a new canvas, and
 * stepping the world then starts it and moves its animations on. What the HUD reads at its start,
 * such as the debug run flag, has to be set before the first step. Steps are 1/64 s long.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "content/ui/Hud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tools/DebugMode.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/IPopup.h"
#include "game/ui/UIController.h"
#include "game/ui/UIFadeAnim.h"
#include "game/units/TotalHealBar.h"
#include "tests/support/ScreenWorld.h"

namespace {

TEST(CoinFormatterTest, KeepsTwoToFourLeadingDigitsAndCutsTheRest) {
    // Amounts below 10000 stay whole; from there K is used up to 10 million, M up to 10 billion
    // and B beyond. The rest is cut, not rounded: 99999 / 1000 gives 99K. B is the largest unit,
    // so its digits are not limited to four.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1000"},
        {1234, "1234"},
        {9999, "9999"},
        {10000, "10K"},
        {12345, "12K"},
        {99999, "99K"},
        {123456, "123K"},
        {1000000, "1000K"},
        {1234567, "1234K"},
        {12345678, "12M"},
        {999999999, "999M"},
        {1234567890, "1234M"},
        {10000000000, "10B"},
        {1234567890123, "1234B"},
        {1000000000000000, "1000000B"},
        {INT64_MAX, "9223372036B"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CoinFormatter::FormatCoin(value), text) << value;
}

// Records what each opening received.
class ProbePopup : public IPopup {
public:
    // Not owned; has to be set before the popup is opened, since Open writes through it.
    std::vector<std::pair<float, CharacterRange>>* opens = nullptr;
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override {
        IPopup::Open(data, duration, ease, std::move(onComplete));
        opens->emplace_back(engine::Time::time, std::any_cast<CharacterRange>(data));
    }
};

class HudTest : public ::testing::Test {
protected:
    // Not done in the constructor, so a test can set the debug run first.
    void Build() {
        engine::ui::Install(world.runtime());
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        hud = &content::ui::BuildHud(canvas);
    }
    engine::RectTransform& Rt(engine::Handle<engine::RectTransform> h) { return *h.get(); }
    const UIFadeAnim::Targets& Targets() { return hud->Scene().uiFadeAnim->SceneTargets(); }

    tl::test::ScreenWorld world;
    UIController* hud = nullptr;
};

TEST_F(HudTest, TheBattleSlideMovesTheSetupControlsAwayInHalfASecondThenShowsTheTeamBars) {
    Build();
    world.Step();
    TotalHealBar& bars = *hud->Scene().healBar;
    const glm::vec2 coinBarAt = Rt(Targets().tfmCoinBar).anchoredPosition;
    hud->HideUIForBattle();
    // Half of the slide: the bars must wait for its end.
    world.StepSeconds(0.25f);
    EXPECT_FALSE(bars.gameObject().activeSelf());
    world.StepSeconds(0.25f);
    EXPECT_TRUE(bars.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Rt(Targets().tfmSetting).anchoredPosition.x, -1000);
    EXPECT_FLOAT_EQ(Rt(Targets().tfmMycard).anchoredPosition.x, -1000);
    EXPECT_FLOAT_EQ(Rt(Targets().tfmNoAd).anchoredPosition.x, 1000);
    EXPECT_FLOAT_EQ(Rt(Targets().tfmBattle).anchoredPosition.x, 2000);
    EXPECT_FLOAT_EQ(Rt(Targets().tfmBuyRange).anchoredPosition.y, -1000);
    EXPECT_FLOAT_EQ(Rt(Targets().tfmBuyMelee).anchoredPosition.y, -1000);
    EXPECT_EQ(Rt(Targets().tfmCoinBar).anchoredPosition, coinBarAt);

    bars.Hide();
    // The controls are already away, so this slide has no distance to cover, yet its end still has
    // to show the bars.
    hud->HideUIForBattle();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(bars.gameObject().activeSelf()) << "a second slide shows the bars again";
}

TEST_F(HudTest, TheDebugGroupFollowsTheDebugRunAsItWasAtStart) {
    Vex::UnitTest::SetDebugRun(false);
    Build();
    world.Step(2);
    // The flag changes after the HUD has started, which comes too late to matter.
    Vex::UnitTest::SetDebugRun(true);
    world.Step();
    EXPECT_FALSE(hud->Scene().groupBtnCheat->activeSelf());
}

TEST_F(HudTest, TheDebugGroupShowsInADebugRun) {
    Vex::UnitTest::SetDebugRun(true);
    Build();
    world.Step(2);
    EXPECT_TRUE(hud->Scene().groupBtnCheat->activeSelf());
}

// Printing the log is not a debug run: the group can hand out coins.
TEST_F(HudTest, TheDebugGroupStaysHiddenWithTheLogOn) {
    engine::LogCapture log;  // switches the log on
    Build();
    world.Step(2);
    EXPECT_FALSE(hud->Scene().groupBtnCheat->activeSelf());
}

TEST_F(HudTest, EachDelayedOpenWaitsItsOwnFifthOfASecond) {
    Build();
    std::vector<std::pair<float, CharacterRange>> opens;
    auto& probe = engine::GameObject::Create("FreeChar").AddComponent<ProbePopup>();
    probe.opens = &opens;
    world.Wire(probe, hud);
    hud->EditScene().freeCharPopup = &probe;

    const float t0 = engine::Time::time;
    hud->OpenFreeCharacter(CharacterRange::Long);
    // 6 steps are 0.094 s. After 12 steps, 0.188 s have passed and neither popup is due; 14 more
    // bring 0.406 s, past both 0.2 and 0.294. The second request neither replaces nor delays the
    // first.
    world.Step(6);
    hud->OpenFreeCharacter(CharacterRange::Short);
    world.Step(6);
    EXPECT_TRUE(opens.empty());
    world.Step(14);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].second, CharacterRange::Long);
    EXPECT_EQ(opens[1].second, CharacterRange::Short);
    // The tolerance is a little more than one step, as an opening can come just on a step.
    EXPECT_NEAR(opens[0].first - t0, 0.2f, 0.02f);
    EXPECT_NEAR(opens[1].first - t0, 0.3f, 0.02f);
}

TEST_F(HudTest, TheCoinTextShowsTheSavedBalanceShort) {
    Build();
    world.db().COIN(12345);
    hud->UpdateCoinUI();
    EXPECT_EQ(hud->Scene().txtCoin->text, "12K");
}

TEST_F(HudTest, NoEnemyHpLostReadsZeroPercent) {
    // A controller without a HUD around it has to give 0 too, as does a built HUD before any
    // damage.
    UIController& bare = engine::GameObject::Create("Bare").AddComponent<UIController>();
    EXPECT_FLOAT_EQ(bare.GetEnemyDamageWasHited(), 0.0f);
    Build();
    EXPECT_FLOAT_EQ(hud->GetEnemyDamageWasHited(), 0.0f);
}

}  // namespace
