/*
 * Drives the health bars through a simulated world: a sliding bar on its own, the bar of a single
 * unit, and the pair of team totals. A sliding bar is given the share of health left and moves its
 * fill sideways by the share lost, so the checks read the fill's x position or the lost percentage
 * once enough steps have run. The team tests spawn their units first and then build and show the
 * bars, because showing records the maxima that later shares are measured against. NaN, infinity
 * and zero maxima must all end as a value that can be drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "content/effects/EffectsContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/HealSlideBar.h"
#include "game/units/TotalHealBar.h"
#include "tests/support/BattleWorld.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A bar 400 wide whose fill is a child of the same size.
struct SlideBarFixture {
    // The fill starts exactly over the bar, so an x of 0 means full and an x of 400 or -400 means
    // pushed out by a whole bar width. The tests make their world before this fixture creates any
    // object.
    explicit SlideBarFixture(HealSlideBar::SlideDirection direction) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& barObj = engine::ui::CreateElement("Bar", &canvas);
        bar = barObj.GetComponent<engine::RectTransform>();
        bar->sizeDelta = {400, 40};
        fill = engine::ui::CreateElement("Fill", &barObj).GetComponent<engine::RectTransform>();
        fill->sizeDelta = {400, 40};
        slide = &barObj.AddComponent<HealSlideBar>();
        slide->ConfigureScene(fill, bar, direction);
    }
    // These point at components that belong to the game objects made above; the fixture never
    // frees them.
    engine::RectTransform* bar;
    engine::RectTransform* fill;
    HealSlideBar* slide;
};

// The value goes into SetAmount, the amount is what remains after clamping, and the offset is
// where the fill comes to rest. With 0.25 to the left, 0.75 of 400 is lost, so the fill ends at
// -300.
struct SlideCase {
    const char* name;
    HealSlideBar::SlideDirection direction;
    float value;
    float amount;
    float offset;
};

// GoogleTest picks this up for failure messages, which then show the case name instead of the raw
// bytes of the struct.
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class HealSlideBarTest : public ::testing::TestWithParam<SlideCase> {};

// Sixteen steps make a quarter of a second here, so the two groups of 16 cover the whole slide:
// once on the way and once at rest.
TEST_P(HealSlideBarTest, ClampsAndSlidesInHalfASecond) {
    const SlideCase& c = GetParam();
    tl::test::GameWorld world;
    SlideBarFixture bar(c.direction);
    world.Step();
    EXPECT_FLOAT_EQ(bar.slide->BarWidth(), 400);
    bar.slide->SetAmount(c.value);
    EXPECT_FLOAT_EQ(bar.slide->Amount(), c.amount);
    // The percentage counts what is lost, not what is left: an amount of 0.25 reads as 75.
    EXPECT_NEAR(bar.slide->GetFillAmountPercent(), 100 - c.amount * 100, 1e-4f);
    world.Step(16);
    // A full bar has nowhere to slide, and the strict bounds below would fail on 0 > 0.
    if (c.offset != 0) {
        // An exponential ease-out is most of the way there after a quarter of a second.
        EXPECT_GT(std::abs(bar.fill->anchoredPosition.x), std::abs(c.offset) * 0.9f);
        EXPECT_LT(std::abs(bar.fill->anchoredPosition.x), std::abs(c.offset));
    }
    world.Step(16);
    EXPECT_FLOAT_EQ(bar.fill->anchoredPosition.x, c.offset);
}

using Dir = HealSlideBar::SlideDirection;
// Clamping comes before sliding: 1.5 becomes 1 and stays at 0, while -0.2 becomes 0 and moves the
// full 400. NaN has to count as empty, which a plain clamp does not give, since every comparison
// with NaN is false. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Values, HealSlideBarTest,
                         ::testing::Values(SlideCase{"OverFullRight", Dir::Right, 1.5f, 1, 0},
                                           SlideCase{"FullLeft", Dir::Left, 1, 1, 0},
                                           SlideCase{"BelowEmptyRight", Dir::Right, -0.2f, 0, 400},
                                           SlideCase{"BelowEmptyLeft", Dir::Left, -0.2f, 0, -400},
                                           SlideCase{"HalfRight", Dir::Right, 0.5f, 0.5f, 200},
                                           SlideCase{"QuarterLeft", Dir::Left, 0.25f, 0.25f, -300},
                                           SlideCase{"NotANumber", Dir::Right, kNaN, 0, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HealSlideBarTest, NothingIsLostBeforeTheFirstAmount) {
    tl::test::GameWorld world;
    SlideBarFixture bar(Dir::Left);
    EXPECT_FLOAT_EQ(bar.slide->GetFillAmountPercent(), 0);
}

TEST(CharacterHealBarTest, FillIsClampedAndTheColourTellsTheSide) {
    tl::test::GameWorld world;
    engine::GameObject& unit = engine::GameObject::Create("Unit");
    CharacterHealBar& bar = content::effects::AddUnitHealBar(unit, 1.0f);
    struct Case {
        float fill, shown;
    };
    // Infinity is just a value above the range and fills the bar, but NaN has no order and must
    // read as empty.
    for (Case c : {Case{0.4f, 0.4f}, Case{1.7f, 1}, Case{-3, 0}, Case{kNaN, 0}, Case{kInf, 1}}) {
        bar.SetHpBar(c.fill);
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.shown) << c.fill;
    }

    bar.ChangeSpriteHp(Team::TeamA);
    // The colour is copied, because the next ChangeSpriteHp recolours the same image.
    const engine::Color enemyColour = bar.ImgHpAmount()->fillColor;
    bar.ChangeSpriteHp(Team::TeamB);
    const engine::Color playerColour = bar.ImgHpAmount()->fillColor;
    // The side reads by colour: red over enemies, green over the player's units.
    EXPECT_GT(enemyColour.r, enemyColour.g);
    EXPECT_GT(playerColour.g, playerColour.r);
    // A side that is not set leaves the colour alone, so the green of the call before remains.
    bar.ChangeSpriteHp(Team::NotInit);
    EXPECT_EQ(bar.ImgHpAmount()->fillColor, playerColour);

    bar.HideHpBar();
    // Only the bar's own object is switched off; if the unit's object were switched off instead,
    // the unit would vanish with its bar.
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_TRUE(unit.activeSelf());
    bar.ShowHpBar();
    EXPECT_TRUE(bar.gameObject().activeSelf());
}

// A share needs finite health and a positive maximum. 3e38 / 1e-30 overflows a float to infinity
// and so gives 0. A share of 1.2 passes through, as limiting it to 1 is the sliding bar's job.
TEST(TotalHealBarTest, ShareIsZeroWhenItCannotBeAFill) {
    struct Case {
        float hp, max, share;
    };
    for (Case c :
         {Case{50, 100, 0.5f}, Case{0, 0, 0}, Case{10, 0, 0}, Case{10, -5, 0}, Case{10, kNaN, 0},
          Case{kNaN, 10, 0}, Case{kInf, 10, 0}, Case{3e38f, 1e-30f, 0}, Case{120, 100, 1.2f}})
        EXPECT_FLOAT_EQ(TotalHealBar::Share(c.hp, c.max), c.share) << c.hp << "/" << c.max;
}

class TeamBarsTest : public ::testing::Test {
protected:
    TotalHealBar& Bars() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        return content::effects::BuildTeamHealthBars(canvas);
    }
    tl::test::BattleWorld world;
};

TEST_F(TeamBarsTest, ShowingTheBarsCapturesBothTeamsMaxima) {
    world.Spawn(CharacterRange::Short, 2, Team::TeamA, {0, 0, 3});
    world.Spawn(CharacterRange::Long, 1, Team::TeamA, {1, 0, 3});
    world.Spawn(CharacterRange::Short, 3, Team::TeamB, {0, 0, -3});
    TotalHealBar& bars = Bars();
    EXPECT_FALSE(bars.gameObject().activeSelf());
    // Both totals are read before Show, so the maxima are compared with figures that Show had no
    // part in.
    const float enemy = world.gamePlay().GetTotalHpEnemy();
    const float player = world.gamePlay().GetTotalHpPlayer();
    ASSERT_GT(enemy, 0);
    ASSERT_GT(player, 0);

    bars.Show();
    EXPECT_FLOAT_EQ(bars.MaxHpEnemy(), enemy);
    EXPECT_FLOAT_EQ(bars.MaxHpPlayer(), player);
    EXPECT_FLOAT_EQ(world.gamePlay().EnemyTotalMaxHp(), enemy);
    EXPECT_FLOAT_EQ(world.gamePlay().PlayerTotalMaxHp(), player);
    bars.Hide();
    EXPECT_FALSE(bars.gameObject().activeSelf());
}

// Two units of the same kind and level hold equal health, so killing one leaves exactly half of
// the team's total.
TEST_F(TeamBarsTest, AnEnemyTeamAtHalfItsTotalShowsHalfABar) {
    CharacterBase& a = world.Spawn(CharacterRange::Short, 2, Team::TeamA, {0, 0, 3});
    world.Spawn(CharacterRange::Short, 2, Team::TeamA, {1, 0, 3});
    world.Spawn(CharacterRange::Short, 1, Team::TeamB, {0, 0, -3});
    TotalHealBar& bars = Bars();
    bars.Show();
    world.Step();
    engine::LogCapture log;
    a.ReceiveDamage(1e6f);
    // The half only holds if the unit really died, so the test stops here otherwise.
    ASSERT_EQ(a.State(), CharacterState::Dead);
    bars.UpdateHpBarForEnemy();
    EXPECT_TRUE(log.Contains(engine::Format(
        "total hp enemy = {0}, max = {1}", world.gamePlay().GetTotalHpEnemy(), bars.MaxHpEnemy())));
    EXPECT_TRUE(log.Contains("fill amount = 0.5"));
    world.Step(32);
    EXPECT_FLOAT_EQ(bars.GetFillAmountOf(Team::TeamA), 50);
    // A side that is not set is answered with the enemy bar's figure: 50, not the player's 0.
    EXPECT_FLOAT_EQ(bars.GetFillAmountOf(Team::NotInit), 50);
    EXPECT_FLOAT_EQ(bars.GetFillAmountOf(Team::TeamB), 0);
}

// With no units both maxima are 0, and a plain 0 / 0 would be NaN. The share becomes 0 instead,
// which the bars show as 100 percent lost.
TEST_F(TeamBarsTest, TeamsWithNoHpShowEmptyBarsNotNaN) {
    TotalHealBar& bars = Bars();
    bars.Show();
    world.Step();
    bars.UpdateHpBarForEnemy();
    bars.UpdateHpBarForPlayer();
    world.Step(32);
    for (Team team : {Team::TeamA, Team::TeamB}) {
        const float lost = bars.GetFillAmountOf(team);
        EXPECT_FALSE(std::isnan(lost));
        EXPECT_FLOAT_EQ(lost, 100);
    }
}

}  // namespace
