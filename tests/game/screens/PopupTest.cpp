/*
 * Steps a popup and a fading button through simulated time and checks scale, colour, game state,
 * sounds and callback order. PopupTest builds a popup with a cover and a panel; its probe subclass
 * and the completion callbacks write into one shared journal, so the order of entries is the order
 * of calls. Animations move on when the world is stepped, which lets a test look at the state
 * between two frames. NoThanksTest does the same for a button whose label fades in before clicks
 * are accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/IPopup.h"
#include "game/ui/NoThanksButton.h"
#include "tests/support/ScreenWorld.h"

namespace {

// Records the hooks in the order the base calls them.
class ProbePopup : public IPopup {
public:
    // Must be set before the popup opens, because both hooks write through it without a null
    // check. The vector belongs to the fixture, and two popups may share it.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnOpened() override { journal->push_back("OnOpened"); }
    void OnClose() override { journal->push_back("OnClose"); }
};

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        engine::GameObject& go = engine::GameObject::Create("Popup");
        cover = &engine::GameObject::Create("Cover", &go);
        cover->SetActive(false);
        panel = &engine::GameObject::Create("Panel", &go);
        // A popup at rest has scale zero, so opening shows as growth from 0 to 1.
        panel->transform().SetLocalScale(glm::vec3(0.0f));
        popup = &go.AddComponent<ProbePopup>();
        popup->journal = &journal;
        popup->ConfigureScene(cover, &panel->transform());
        world.Wire(*popup);
        // Start from Setup, so that the Popup state seen after Open was set by opening.
        world.game().State(GameState::Setup);
    }
    float Scale() const { return panel->transform().localScale().x; }
    void Open() {
        popup->Open({}, IPopup::kDuration, IPopup::kOpenEase, [this] {
            journal.push_back("complete");
            // Close writes the same flag, so after an open and a close it holds what the close
            // callback saw.
            coverDuringCallback = cover->activeSelf();
        });
    }
    void Close() {
        popup->Close(IPopup::kDuration, IPopup::kCloseEase, [this] {
            journal.push_back("complete");
            stateDuringCallback = world.State();
            coverDuringCallback = cover->activeSelf();
        });
    }

    // Declared first, so the world exists before the constructor body creates objects.
    tl::test::ScreenWorld world;
    engine::GameObject* cover = nullptr;
    engine::GameObject* panel = nullptr;
    ProbePopup* popup = nullptr;
    std::vector<std::string> journal;
    bool coverDuringCallback = false;
    // Starts at a value other than the expected Setup, so a callback that did not run cannot pass
    // for one that saw the right state.
    GameState stateDuringCallback = GameState::Play;
};

TEST_F(PopupTest, OpensWithOvershootInOneSecondThenCallsTheHookBeforeTheCallback) {
    Open();
    EXPECT_EQ(world.State(), GameState::Popup);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(world.Played("popup"), 1u);

    float peak = 0;
    // At 64 steps a second, 63 steps end one frame short of the duration; the single step after
    // the loop finishes it. The peak is sampled per frame because the final scale of 1 hides the
    // overshoot.
    for (int i = 0; i < 63; ++i) {
        world.Step();
        peak = std::max(peak, Scale());
    }
    EXPECT_GT(peak, 1.05f) << "the back ease-out overshoots";
    EXPECT_TRUE(journal.empty()) << "nothing completes before one second";
    world.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnOpened", "complete"}));
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PopupTest, ClosesToZeroThenSetsSetupHookCallbackAndOnlyThenHidesTheCover) {
    Open();
    world.StepSeconds(1.0f);
    journal.clear();

    Close();
    EXPECT_EQ(world.Played("click"), 1u);
    EXPECT_EQ(world.State(), GameState::Popup) << "the state changes only at the end";
    world.StepSeconds(0.5f);
    EXPECT_GT(Scale(), 0.0f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnClose", "complete"}));
    // The two snapshots place the callback between two steps of closing: Setup is already set, but
    // the cover is still active.
    EXPECT_EQ(stateDuringCallback, GameState::Setup);
    EXPECT_TRUE(coverDuringCallback) << "the cover goes after the caller's completion";
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "a popup at rest is never hidden";
}

// ConfigureScene is not called here, so there is neither cover nor panel, and Main falls back to
// the popup's own transform. An empty completion callback is accepted as well.
TEST_F(PopupTest, WithoutAPanelItScalesItsOwnTransform) {
    engine::GameObject& go = engine::GameObject::Create("Bare");
    go.transform().SetLocalScale(glm::vec3(0.0f));
    auto& bare = go.AddComponent<ProbePopup>();
    bare.journal = &journal;
    world.Wire(bare);
    bare.Open({}, IPopup::kDuration, IPopup::kOpenEase, {});
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);
    EXPECT_EQ(bare.Main(), &go.transform());
}

// Open popups are not counted for the state: the first one to finish closing sets Setup, even
// while another stays at full scale.
TEST_F(PopupTest, ClosingOneOfTwoOpenPopupsAlreadyReturnsToSetup) {
    engine::GameObject& go = engine::GameObject::Create("Other");
    auto& other = go.AddComponent<ProbePopup>();
    other.journal = &journal;
    world.Wire(other);
    Open();
    other.Open({}, IPopup::kDuration, IPopup::kOpenEase, {});
    world.StepSeconds(1.0f);
    other.Close(IPopup::kDuration, IPopup::kCloseEase, {});
    world.StepSeconds(1.0f);
    EXPECT_EQ(world.State(), GameState::Setup);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the first popup is still open";
}

TEST_F(PopupTest, WithSoundOffItStillOpensAndClosesSilently) {
    world.db().IS_SOUND_ON(false);
    Open();
    world.StepSeconds(1.0f);
    Close();
    world.StepSeconds(1.0f);
    // The counts are unsigned, so a sum of zero means that both are zero.
    EXPECT_EQ(world.Played("popup") + world.Played("click"), 0u);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnOpened", "complete", "OnClose", "complete"}));
}

class NoThanksTest : public ::testing::Test {
protected:
    NoThanksTest() {
        engine::GameObject& go = engine::GameObject::Create("NoThanks");
        button = &go.AddComponent<engine::Button>();
        // Not interactable and fully transparent is the state that Show starts from.
        button->interactable = false;
        button->AddListener([this] { ++clicks; });
        label = &go.AddComponent<engine::Text>();
        label->color.a = 0.0f;
        control = &go.AddComponent<NoThanksButton>();
        control->ConfigureScene(button, label);
    }

    tl::test::ScreenWorld world;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    NoThanksButton* control = nullptr;
    int clicks = 0;
};

TEST_F(NoThanksTest, FadesInForHalfASecondAndOnlyThenTakesClicks) {
    control->Show();
    world.StepSeconds(0.25f);
    EXPECT_GT(label->color.a, 0.0f);
    EXPECT_LT(label->color.a, 1.0f);
    // Click returns false and skips the listener while the button is not interactable, which is
    // why clicks is 1 after two calls.
    EXPECT_FALSE(button->Click());
    world.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(NoThanksTest, HideDeactivatesAndShowDoesNotBringItBack) {
    control->Hide();
    control->Show();
    // Twice the fade time, so a fade started by Show would be over by now.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(control->gameObject().activeSelf());
    EXPECT_FALSE(button->Click());
}

}  // namespace
