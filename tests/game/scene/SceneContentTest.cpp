// What the shipped game and design scenes hold: one pair of team bars, decorations that turn, and
// a design scene a designer can use on a fresh save with the test controls shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/DesignScene.h"
#include "content/scenes/LongLivedServices.h"
#include "content/tools/SpawnerPanels.h"
#include "content/ui/Environments.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/tools/GlobalCanvas.h"
#include "game/ui/BottomBannerInset.h"
#include "game/ui/Card.h"
#include "game/ui/MyCardController.h"
#include "game/units/RotationFollowDirection.h"
#include "game/units/RotationObj.h"
#include "game/units/TotalHealBar.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

engine::Rect ScreenRectOf(const engine::GameObject& go) {
    return go.GetComponent<engine::RectTransform>()->ScreenRect();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return !engine::Rect::Intersect(a, b).Empty();
}

bool IsUnder(const engine::GameObject& go, const engine::GameObject& root) {
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// The fake ad network fills the bottom banner and the remote configuration turns ads on; the
// heads-up display's bottom row, lifted by the banner, tells where the banner starts.
engine::Rect ShowBottomBanner(GameSceneWorld& w) {
    w.FillAds();
    w.ads->CompleteLoad(content::kBannerAdUnit);
    w.PushRemote({{"turn_on_ads", "true"}});
    w.StepSeconds(1.0f);
    const auto* inset = engine::FindObjectOfType<BottomBannerInset>();
    if (!inset || inset->Inset() <= 0.0f) return {};
    return ScreenRectOf(inset->gameObject());
}

TEST(SceneContentTest, TheCardCollectionStandsClearOfTheBannerWithNoRoomLeftBelow) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    w.StartWithBoard({{4, 0, 1, 0}});
    const engine::Rect aboveBanner = ShowBottomBanner(w);
    ASSERT_FALSE(aboveBanner.Empty()) << "a banner shows";
    ASSERT_LT(aboveBanner.yMax(), float(engine::Screen::height) - 1.0f);
    w.ui().OpenMyCard();
    w.StepSeconds(1.5f);
    auto* cards = engine::FindObjectOfType<MyCardController>();
    ASSERT_NE(cards, nullptr);
    const engine::Rect panel = ScreenRectOf(cards->Main()->gameObject());
    EXPECT_GE(panel.yMin(), 0.0f);
    EXPECT_LE(panel.yMax(), aboveBanner.yMax() + 0.5f) << "the banner covers the panel";
    for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long}) {
        if (kind == CharacterRange::Long) {
            cards->OnLongPageClick();
            w.Step();
        }
        const std::vector<Card*> shown = cards->Cards(kind);
        ASSERT_EQ(shown.size(), 8u);
        float lowest = 0, side = 1e9f;
        for (const Card* card : shown) {
            const engine::Rect r = ScreenRectOf(card->gameObject());
            EXPECT_EQ(engine::Rect::Intersect(r, panel), r) << "a card outside the panel";
            lowest = std::max(lowest, r.yMax());
            side = std::min(side, r.xMin() - panel.xMin());
        }
        // Below the last row, no more room than beside the cards.
        EXPECT_LE(panel.yMax() - lowest, side + 1.0f);
    }
}

TEST(SceneContentTest, TheGameSceneHasOnePairOfTeamBarsAndTheBattleShowsIt) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    w.StartWithBoard({{4, 2, 3, 0}});
    const std::vector<TotalHealBar*> bars = w.runtime().FindObjectsOfType<TotalHealBar>(true);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(w.ui().Scene().healBar.get(), bars.front());
    w.Click(*w.ui().BtnPlay());
    ASSERT_TRUE(w.StepUntil([&] { return bars.front()->gameObject().activeInHierarchy(); }, 5));
}

// Every land turns a decoration about its forward axis and one about its own axes.
TEST(SceneContentTest, EveryLandHasDecorationsThatTurn) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    const auto spins = w.runtime().FindObjectsOfType<RotationObj>(true);
    const auto follows = w.runtime().FindObjectsOfType<RotationFollowDirection>(true);
    EXPECT_GE(spins.size(), size_t(content::ui::EnvironmentCount()));
    EXPECT_GE(follows.size(), size_t(content::ui::EnvironmentCount()));

    std::vector<engine::Transform*> shown;
    for (RotationObj* r : spins)
        if (r->gameObject().activeInHierarchy() && r->speed != 0) shown.push_back(&r->transform());
    for (RotationFollowDirection* r : follows)
        if (r->gameObject().activeInHierarchy() && r->speed != 0 && r->direction != glm::vec3(0.0f))
            shown.push_back(&r->transform());
    ASSERT_GE(shown.size(), 2u) << "the land on screen turns something of each kind";
    std::vector<glm::quat> before;
    for (engine::Transform* t : shown) before.push_back(t->localRotation());
    w.StepSeconds(0.5f);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]->gameObject().name());
        EXPECT_LT(std::abs(glm::dot(before[i], shown[i]->localRotation())), 0.999f);
    }
}

class DesignSceneTest : public ::testing::Test {
protected:
    DesignSceneTest() { content::RegisterDesignScene(w.runtime()); }
    // A fresh save, straight into the design scene, past its opening fade.
    void Open() {
        w.runtime().LoadSceneNow(content::kDesignScene);
        ASSERT_TRUE(w.InSetup());
    }

    GameSceneWorld w;
};

TEST_F(DesignSceneTest, AFreshSaveShowsNoTutorialAndItsBoardCanBeDragged) {
    Open();
    ASSERT_TRUE(w.db().IS_FIRST_PLAY()) << "the save is fresh";
    ASSERT_NE(w.ui().ImgBlack(), nullptr);
    EXPECT_FALSE(w.ui().ImgBlack()->gameObject().activeInHierarchy());
    EXPECT_FALSE(w.tutorial().GobjHandMove()->activeSelf());
    EXPECT_FALSE(w.tutorial().GobjHandMerge()->activeSelf());

    // The fresh save's unit, dragged by the finger to an empty cell of the player's rows.
    glm::ivec2 from{-1, -1};
    for (int row = 4; row <= 6; ++row)
        for (int col = 0; col < 5; ++col)
            if (from.x < 0 && w.cell(row, col).IsFill()) from = {row, col};
    ASSERT_GE(from.x, 0);
    const glm::ivec2 to{from.x == 4 ? 5 : 4, from.y};
    ASSERT_FALSE(w.cell(to.x, to.y).IsFill());
    CharacterBase* unit = w.cell(from.x, from.y).CharacterBase();
    const glm::vec2 start = w.OnUnitAt(from.x, from.y);
    engine::Input::PushPress(start);
    w.Step();
    w.MoveAndHold(start, w.OverCell(to.x, to.y));
    engine::Input::PushRelease(w.OverCell(to.x, to.y));
    w.StepSeconds(0.5f);
    EXPECT_EQ(w.cell(to.x, to.y).CharacterBase(), unit);
    EXPECT_FALSE(w.cell(from.x, from.y).IsFill());
}

// With the test controls and a bottom banner shown, the spawner panels leave every other
// control of the screen uncovered.
TEST_F(DesignSceneTest, NoSpawnerPanelCoversAControl) {
    engine::Log::SetEnabled(true);
    Open();
    ASSERT_FALSE(ShowBottomBanner(w).Empty()) << "the bottom row is lifted by a banner";
    // Shown as a debug run shows them, whatever decided the run's mode.
    w.ui().Scene().groupBtnCheat->SetActive(true);
    if (auto* overlay = engine::FindObjectOfType<Vex::UnitTest::GlobalCanvas>(true)) {
        overlay->gameObject().SetActive(true);
        for (engine::GameObject* b : {overlay->testBtn.get(), overlay->remoteValueBtn.get()})
            if (b) b->SetActive(true);
    }
    w.Step();

    std::vector<engine::GameObject*> panels;
    for (const char* name :
         {content::tools::kShortSpawnerPanelName, content::tools::kLongSpawnerPanelName}) {
        engine::GameObject* panel = engine::GameObject::Find(name);
        ASSERT_NE(panel, nullptr) << name;
        panels.push_back(panel);
    }
    std::vector<std::string> checked;
    for (engine::Button* button : w.runtime().FindObjectsOfType<engine::Button>()) {
        const engine::GameObject& go = button->gameObject();
        if (IsUnder(go, *panels[0]) || IsUnder(go, *panels[1])) continue;
        const engine::Rect rect = ScreenRectOf(go);
        if (rect.Empty()) continue;  // a popup's control at rest
        const engine::Image* face = go.GetComponent<engine::Image>();
        if (face && face->color.a == 0) continue;  // the unlock's hidden corner targets
        checked.push_back(go.name());
        for (engine::GameObject* panel : panels)
            EXPECT_FALSE(Overlap(rect, ScreenRectOf(*panel)))
                << panel->name() << " covers " << go.name();
    }
    for (const char* label : {"CheatCoins", "CheatMelee", "CheatRange", "BtnPlay"})
        EXPECT_NE(std::find(checked.begin(), checked.end(), label), checked.end()) << label;
}

}  // namespace
}  // namespace tl::test
