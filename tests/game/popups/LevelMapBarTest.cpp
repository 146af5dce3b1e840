// The level map bar's place of a level in its environment block, its dots and pictures, and
// the unlock of a new block's environment with the scenery switch and the popup.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/ui/Environments.h"
#include "content/ui/PopupArt.h"
#include "content/ui/Popups.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/EnvironmentController.h"
#include "game/ui/LevelMapBar.h"
#include "game/ui/NewEnvPopup.h"
#include "game/ui/UIController.h"
#include "tests/support/PopupWorld.h"

namespace {

using tl::test::PopupWorld;

// The first three fields go into PlaceOf, the last four are what it must return.
struct PlaceCase {
    int level, perBlock, environments;
    int p, b, c, n;
};

// GoogleTest finds this through the argument's namespace and uses it in failure messages; without
// it the case would be printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.perBlock << " a block";
}

class LevelPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LevelPlaceTest, PlacesTheLevelInItsBlockAndClampsTheEnvironments) {
    const PlaceCase& k = GetParam();
    const LevelMapBar::Place place = LevelMapBar::PlaceOf(k.level, k.perBlock, k.environments);
    EXPECT_EQ(place.p, k.p);
    EXPECT_EQ(place.b, k.b);
    EXPECT_EQ(place.c, k.c);
    EXPECT_EQ(place.n, k.n);
}

// Take level 23 with 5 levels a block and 4 environments: 22 = 4 * 5 + 2 gives p = 2 and b = 4,
// while c and n, which would be 4 and 5, are held at the last index, 3. Zero levels a block is
// treated as one, so level 7 gives b = 6.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LevelPlaceTest,
    ::testing::Values(PlaceCase{1, 5, 4, 0, 0, 0, 1}, PlaceCase{5, 5, 4, 4, 0, 0, 1},
                      PlaceCase{6, 5, 4, 0, 1, 1, 2}, PlaceCase{10, 5, 4, 4, 1, 1, 2},
                      PlaceCase{11, 5, 4, 0, 2, 2, 3}, PlaceCase{16, 5, 4, 0, 3, 3, 3},
                      PlaceCase{23, 5, 4, 2, 4, 3, 3}, PlaceCase{4, 1, 4, 0, 3, 3, 3},
                      // Scene data without dots or pictures, or a saved level of 0, never
                      // divides by zero or reads a picture that is not there.
                      PlaceCase{7, 0, 4, 0, 6, 3, 3}, PlaceCase{7, 5, 0, 1, 1, 0, 0},
                      PlaceCase{0, 5, 4, 0, 0, 0, 1}),
    [](const auto& info) {
        // Test names must be unique and made of letters and digits. Level 7 occurs twice, so the
        // block size is part of the name: Level7By0 and Level7By5.
        return "Level" + std::to_string(info.param.level) + "By" +
               std::to_string(info.param.perBlock);
    });

class LevelMapBarTest : public ::testing::Test {
protected:
    LevelMapBarTest() {
        hud = &engine::GameObject::Create("Hud", world.canvas);
        environments = &content::ui::BuildEnvironments();
        bar = &content::ui::BuildLevelMapBar(*hud);
        popup = &content::ui::BuildNewEnvPopup(*world.canvas);
        world.Wire(*popup);
        auto& uiObject = engine::GameObject::Create("UIController");
        ui = &uiObject.AddComponent<UIController>();
        // Connects by hand what a full scene would supply: the controller gets the popup and the
        // bar, and the bar gets the environments and the controller. This is done before the Step
        // that starts the components.
        ui->EditScene().newEnvPopup = engine::Handle<IPopup>(popup);
        ui->EditScene().lvlMapBar = engine::Handle<LevelMapBar>(bar);
        bar->SetDependencies(environments, ui);
        world.Step();
    }

    // The dots as letters: P passed, C current, L locked.
    std::string Dots() const {
        // Compares sprite references, which relies on the art functions returning the same sprite
        // on each call. Any other sprite becomes '?', so a wrong picture fails the comparison
        // instead of passing for a locked dot.
        std::string out;
        for (int i = 0; i < bar->LevelsPerBlock(); ++i) {
            const engine::SpriteRef& s = bar->Dot(i)->sprite;
            out += s == content::ui::art::DotPassed()    ? 'P'
                   : s == content::ui::art::DotCurrent() ? 'C'
                   : s == content::ui::art::DotLocked()  ? 'L'
                                                         : '?';
        }
        return out;
    }
    int ActiveEnvironment() const {
        // Gives an index only if exactly one environment is active. None and several both return
        // -2, which matches no index, so scenery left on by a switch is noticed too.
        int active = -1, count = 0;
        const auto& list = environments->LstEnv();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].env && list[i].env->activeSelf()) active = int(i), ++count;
        return count == 1 ? active : -2;
    }

    PopupWorld world;
    engine::GameObject* hud = nullptr;
    EnvironmentController* environments = nullptr;
    LevelMapBar* bar = nullptr;
    NewEnvPopup* popup = nullptr;
    UIController* ui = nullptr;
};

struct StripCase {
    int level;
    std::string dots;
    int current, next;
    // One log line is expected for each locked dot, so this equals the number of L in dots.
    int lockLogLines;
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

// The parameter comes in through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class LevelMapStripTest : public LevelMapBarTest,
                          public ::testing::WithParamInterface<StripCase> {};

TEST_P(LevelMapStripTest, ShowsTheLevelTheDotsAndTheTwoPictures) {
    const StripCase& k = GetParam();
    world.db->LEVEL(k.level);
    // Starts right before the update, so that lines logged by earlier setup are not counted.
    engine::LogCapture log;
    ui->UpdateMapLevel();
    EXPECT_EQ(bar->TxtLevel()->text, "LEVEL " + std::to_string(k.level));
    EXPECT_EQ(Dots(), k.dots);
    const auto& pictures = content::ui::EnvironmentSprites();
    EXPECT_EQ(bar->ImgCurrentEnv()->sprite, pictures[size_t(k.current)]);
    EXPECT_EQ(bar->ImgNextEnv()->sprite, pictures[size_t(k.next)]);
    // The position counts from 0: level 13 gives 12 % 5 = 2, so "level mod 2" is expected twice,
    // once for each of its two locked dots.
    const std::string expected = "level mod " + std::to_string((k.level - 1) % 5);
    int lines = 0;
    // Adds the comparison as 0 or 1; the whole line must match, not just a part.
    for (const auto& line : log.Lines()) lines += line.text == expected;
    EXPECT_EQ(lines, k.lockLogLines);
}

// Level 13 is the third of block 2, since 12 = 2 * 5 + 2, so two dots are passed and pictures 2
// and 3 are shown. Level 27 falls in block 5, beyond the four environments.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelMapStripTest,
    ::testing::Values(StripCase{1, "CLLLL", 0, 1, 4}, StripCase{5, "PPPPC", 0, 1, 0},
                      StripCase{6, "CLLLL", 1, 2, 4}, StripCase{13, "PPCLL", 2, 3, 2},
                      // Past the last environment's block both pictures
                      // show the last one.
                      StripCase{27, "PCLLL", 3, 3, 3}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A level and a saved environment, then the environment expected in the save afterwards and
// whether the popup opens.
struct UnlockCase {
    int level;
    int savedEnv;
    int envAfter;
    bool opens;
};

void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << "level " << c.level << ", saved environment " << c.savedEnv;
}

class EnvironmentUnlockTest : public LevelMapBarTest,
                              public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(EnvironmentUnlockTest, TheFirstLevelOfANewBlockUnlocksItsEnvironmentOnce) {
    const UnlockCase& k = GetParam();
    world.db->LEVEL(k.level);
    world.db->ENV_UNLOCKED_ID(k.savedEnv);
    // Puts up the saved environment first, so that the cases without an unlock can check that it
    // is still the one showing.
    environments->ChangeEnvironment();
    ui->ShowPopupNewEnv();
    world.Settle();
    EXPECT_EQ(world.db->ENV_UNLOCKED_ID(), k.envAfter);
    // Reads the stored value itself, not just the controller's view of it. The default of -1 would
    // reveal a key that was never written.
    EXPECT_EQ(world.store().Get("ENV_UNLOCKED_ID", -1), k.envAfter);
    EXPECT_EQ(ActiveEnvironment(), k.opens ? k.envAfter : k.savedEnv);
    // Once settled, an opened panel stands at full scale and one that was not opened at zero.
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), k.opens ? 1.0f : 0.0f);
    if (k.opens) {
        EXPECT_EQ(popup->ImgAvatarEnv()->sprite,
                  content::ui::EnvironmentSprites()[size_t(k.envAfter)]);
    }
}

// The target is (level - 1) / 5, held at 3: level 11 gives 2, level 26 gives 5 and so 3. Level 31
// gives 6, also held at 3, which equals the saved value, so nothing opens.
INSTANTIATE_TEST_SUITE_P(Levels, EnvironmentUnlockTest,
                         ::testing::Values(UnlockCase{6, 0, 1, true},
                                           // A retry of level 6 after a loss: already unlocked.
                                           UnlockCase{6, 1, 1, false},
                                           // Level 1 never unlocks, whatever the save says.
                                           UnlockCase{1, 0, 0, false}, UnlockCase{1, 3, 3, false},
                                           // Not the first level of its block.
                                           UnlockCase{7, 0, 0, false}, UnlockCase{15, 1, 1, false},
                                           // Jumps straight to the level's environment.
                                           UnlockCase{11, 0, 2, true},
                                           // Clamped to the last environment, then no more popups.
                                           UnlockCase{26, 2, 3, true}, UnlockCase{31, 3, 3, false}),
                         [](const auto& info) {
                             // Levels 1 and 6 occur with two different saves, so the saved
                             // environment is needed to keep the names unique.
                             return "Level" + std::to_string(info.param.level) + "Saved" +
                                    std::to_string(info.param.savedEnv);
                         });

TEST_F(LevelMapBarTest, AnUnlockedBlockSwitchesTheSceneryPaletteAndHidesTheStripForBattle) {
    // This fixture builds no board, so a ground renderer is put under a Board object here. The
    // test never hands it to the controller, yet its colour must follow the environment.
    auto& board = engine::GameObject::Create("Board");
    auto& ground =
        engine::GameObject::Create("Ground", &board).AddComponent<engine::ShapeRenderer>();
    world.db->LEVEL(6);
    const auto& looks = content::ui::EnvironmentLooks();
    ui->ShowPopupNewEnv();
    // Checked without a Settle: the palette changes within the call and does not wait for the
    // popup's animation.
    EXPECT_EQ(ground.color, looks[1].boardGround);
    EXPECT_EQ(engine::RenderSettings::backgroundColor, looks[1].sky);
    bar->Hide();
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(LevelMapBarTest, HalloweenDecorationsFollowTheThemeOnTheActiveEnvironmentOnly) {
    const auto& list = environments->LstEnv();
    auto shown = [&](size_t env) {
        int on = 0;
        for (const auto& d : list[env].lstHalloween) on += d->activeSelf();
        return on;
    };
    // Only the saved id is set; the decorations follow it without a ChangeEnvironment call.
    world.db->ENV_UNLOCKED_ID(2);
    world.SetTheme(0);
    environments->ActiveSkinHalloween();
    EXPECT_EQ(shown(2), int(list[2].lstHalloween.size()));
    // Guards the line above, which would also hold for an environment that has no decorations.
    EXPECT_GT(shown(2), 0);
    EXPECT_EQ(shown(0) + shown(1) + shown(3), 0);

    world.SetTheme(1);
    environments->ActiveSkinHalloween();
    EXPECT_EQ(shown(2), 0);

    // A saved environment this build does not have changes nothing and is reported.
    world.SetTheme(0);
    world.db->ENV_UNLOCKED_ID(9);
    engine::LogCapture log;
    environments->ActiveSkinHalloween();
    environments->ChangeEnvironment();
    EXPECT_TRUE(log.Contains("no environment 9"));
    // -2 means that there is no single active environment: an id outside the list is not clamped
    // to the last one, unlike a level past the last block.
    EXPECT_EQ(ActiveEnvironment(), -2);
}

}  // namespace
