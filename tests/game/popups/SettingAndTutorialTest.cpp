// The settings popup's switches and quality row, its interstitial cadence over a run, and the
// tutorial popup's paging.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/ui/PopupArt.h"
#include "content/ui/Popups.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/SlideBar.h"
#include "game/ui/TutorialPopup.h"
#include "tests/support/PopupWorld.h"

namespace {

// Test names in googletest may hold only letters, digits and underscores, so a minus sign is
// spelled out: -2 becomes "Minus2" and the case is named PauseMinus2.
std::string Signed(int v) {
    return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
}

using tl::test::PopupWorld;

const std::string kInter = "inter-1";

// One run of the game with the settings popup built.
struct SettingRun {
    // As a plain struct outside googletest's fixtures, a run can also be created inside a test
    // body, as the restart test does to get two runs one after the other.
    SettingRun() {
        popup = &content::ui::BuildSettingPopup(*world.canvas);
        world.Wire(*popup);
    }
    void Open() { popup->Open({}, IPopup::kDuration, IPopup::kOpenEase, {}); }
    engine::Button& ButtonOf(const std::string& name) {
        engine::Button* b = PopupWorld::ButtonNamed(popup->gameObject(), name);
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // Which ticks are shown, as '1' and '0'.
    std::string Ticks() const {
        // One character per quality level, lowest index first, so "010" means that the tick of
        // level 1 alone is active.
        std::string out;
        for (int i = 0; i < engine::QualitySettings::count(); ++i)
            out += popup->Tick(i)->activeSelf() ? '1' : '0';
        return out;
    }
    // Interstitials the ad SDK was asked to show; each one is dismissed and reloaded.
    int Interstitials() {
        int shown = 0;
        // rfind with position 0 can match only at the start of the call text, and the comparison
        // adds 1 or 0. The count covers the whole log of calls, so the cadence test compares it
        // before and after an opening.
        for (const auto& call : world.ads->Calls())
            shown += call.rfind("ShowInterstitial(", 0) == 0;
        return shown;
    }
    // Makes one interstitial ready: the controller with its unit id is spawned first, then
    // initialization finishes, then the load for that same id completes.
    void ReadyAds() {
        world.Spawn<Vex::Ad::AdsController>(
            "Ads", [](Vex::Ad::AdsController& c) { c.interstitialAdUnitId = kInter; });
        world.ads->FinishInitialization(platform::ads::ConsentRule::DoesNotApply);
        world.ads->CompleteLoad(kInter);
    }

    PopupWorld world;
    SettingPopup* popup = nullptr;
};

class SettingPopupTest : public ::testing::Test, protected SettingRun {};

TEST_F(SettingPopupTest, TheSwitchButtonsFlipAndSaveTheFlagsAndTheSwitchesShowThem) {
    world.db->IS_VIBRATE_ON(true);
    Open();
    EXPECT_TRUE(popup->Sound()->IsOn());
    EXPECT_EQ(popup->Sound()->ImgSlideBar()->sprite, content::ui::art::SwitchOn());

    const size_t writes = world.memory()->WriteCount();
    ASSERT_TRUE(ButtonOf("Sound").Click());
    EXPECT_FALSE(world.db->IS_SOUND_ON());
    // The fallback passed to Get is the opposite of the expected value, so a flag that was never
    // saved fails the check instead of passing by default.
    EXPECT_FALSE(world.store().Get("IS_SOUND_ON", true));
    EXPECT_FALSE(popup->Sound()->IsOn());
    EXPECT_EQ(popup->Sound()->ImgSlideBar()->sprite, content::ui::art::SwitchOff());
    // The speaker beside the switch shows the muted picture while sound is off.
    auto speaker = [this] {
        for (engine::Image* image : popup->gameObject().GetComponentsInChildren<engine::Image>())
            if (image->gameObject().name() == "SoundIcon") return image->sprite;
        return engine::SpriteRef{};
    };
    world.Step();
    EXPECT_EQ(speaker(), content::art::ArtLibrary::Sprite("SoundOff"));
    ASSERT_TRUE(ButtonOf("Sound").Click());
    EXPECT_TRUE(world.store().Get("IS_SOUND_ON", false));
    EXPECT_EQ(world.memory()->WriteCount(), writes + 2);
    world.Step();
    EXPECT_EQ(speaker(), content::art::ArtLibrary::Sprite("SoundOn"));

    ASSERT_TRUE(ButtonOf("Vibrate").Click());
    EXPECT_FALSE(world.store().Get("IS_VIBRATE_ON", true));
    EXPECT_FALSE(popup->Vibrate()->IsOn());
    // The switches play nothing of their own.
    EXPECT_EQ(world.Plays("Click"), 0u);
}

TEST_F(SettingPopupTest, AQualityButtonSwitchesTheLevelTicksItAloneAndSavesIt) {
    Open();
    ASSERT_TRUE(ButtonOf("QualityLow").Click());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(popup->ActivePipeline(), "Low");
    EXPECT_EQ(Ticks(), "100");
    EXPECT_EQ(world.store().Get("QUALITY", -1), 0);
    ASSERT_TRUE(ButtonOf("QualityMedium").Click());
    EXPECT_EQ(Ticks(), "010");
    EXPECT_EQ(world.db->QUALITY(), 1);
    EXPECT_EQ(world.Plays("Click"), 2u);

    // A level the row does not have changes nothing.
    engine::LogCapture log;
    // The row has three ticks, so 5 is out of range: the call logs an error and leaves the saved
    // level at 1.
    popup->OnSetQualityLevelClick(5);
    EXPECT_TRUE(log.HasError("no quality level 5"));
    EXPECT_EQ(world.db->QUALITY(), 1);
    EXPECT_EQ(Ticks(), "010");
    // The quality level is static and outlives this test's world, so it is set to 2 here rather
    // than left at the 1 chosen above.
    engine::QualitySettings::SetQualityLevel(2);
}

TEST_F(SettingPopupTest, OpeningTicksTheSavedQualityEvenOneThisBuildLacks) {
    world.db->QUALITY(2);
    Open();
    EXPECT_EQ(Ticks(), "001");
    // Level 7 is past the last tick, so none matches and all three are off, including the one the
    // previous opening had shown.
    world.db->QUALITY(7);
    Open();
    EXPECT_EQ(Ticks(), "000");
}

TEST_F(SettingPopupTest, TheCloseButtonClosesOnceAndReturnsTheCover) {
    Open();
    world.Settle();
    ASSERT_TRUE(popup->Cover()->activeSelf());
    ASSERT_TRUE(ButtonOf("CloseButton").Click());
    world.StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 0.0f);
    EXPECT_FALSE(popup->Cover()->activeSelf());
    EXPECT_EQ(world.Plays("Click"), 1u);
}

struct CadenceCase {
    std::string interPause;
    int openings;
    std::vector<int> askedAt;  // 1-based openings that ask for an interstitial
};

// googletest finds this overload by argument-dependent lookup and uses it when it prints the
// parameter of a case.
void PrintTo(const CadenceCase& c, std::ostream* os) {
    *os << "inter_pause \"" << c.interPause << '"';
}

class SettingCadenceTest : public SettingPopupTest,
                           public ::testing::WithParamInterface<CadenceCase> {};

// Openings count from 1 and ask when the count is a multiple of a positive pause: with "3" and
// seven openings that is the third and the sixth. The popup is rebuilt at openings 2, 4 and 6, so
// a count kept in the popup object would never get past 2.
TEST_P(SettingCadenceTest, EveryNthOpeningOfTheRunAsksForAnInterstitial) {
    const CadenceCase& k = GetParam();
    ReadyAds();
    // An update without ads turned on would put the ad controller in no-ads mode.
    world.analytics->SetRemoteValue("turn_on_ads", "true");
    world.SetRemote("inter_pause", k.interPause);
    std::vector<int> asked;
    for (int i = 1; i <= k.openings; ++i) {
        const int before = Interstitials();
        // A fresh game scene every few openings: the count lives for the whole run.
        if (i % 2 == 0) {
            popup->gameObject().SetActive(false);
            popup = &content::ui::BuildSettingPopup(*world.canvas);
            world.Wire(*popup);
        }
        Open();
        if (Interstitials() > before) {
            asked.push_back(i);
            // Dismisses the shown ad and loads another, so that the next opening that is due has
            // one ready. With pause "1" that is the very next opening.
            world.ads->Hide(kInter);
            world.ads->CompleteLoad(kInter);
        }
    }
    EXPECT_EQ(asked, k.askedAt);
    // The count is static, and it goes up for the pauses 0 and -2 too, where no opening asks for
    // an ad.
    EXPECT_EQ(SettingPopup::OpenCount(), k.openings);
}

INSTANTIATE_TEST_SUITE_P(Remote, SettingCadenceTest,
                         ::testing::Values(CadenceCase{"3", 7, {3, 6}},
                                           CadenceCase{"1", 3, {1, 2, 3}}, CadenceCase{"0", 4, {}},
                                           CadenceCase{"-2", 4, {}}),
                         [](const auto& info) {
                             return "Pause" + Signed(std::stoi(info.param.interPause));
                         });

TEST(SettingPopupRestartTest, ARestartOfTheGameCountsFromZeroAgain) {
    {
        // The inner block destroys the first run before the second begins. No pause is set here,
        // and the third opening is the one that asks. If the count of 2 survived the restart, the
        // next run's first opening would be number 3 and would ask too early.
        SettingRun first;
        first.ReadyAds();
        first.Open();
        first.Open();
        EXPECT_EQ(first.Interstitials(), 0);
    }
    SettingRun again;
    again.ReadyAds();
    again.Open();
    EXPECT_EQ(again.Interstitials(), 0);
    again.Open();
    again.Open();
    EXPECT_EQ(again.Interstitials(), 1);
}

class TutorialPopupTest : public ::testing::Test {
protected:
    TutorialPopupTest() {
        popup = &content::ui::BuildTutorialPopup(*world.canvas);
        world.Wire(*popup);
    }
    void Open() { popup->Open({}, IPopup::kDuration, IPopup::kOpenEase, {}); }

    PopupWorld world;
    TutorialPopup* popup = nullptr;
};

TEST_F(TutorialPopupTest, TheFirstTapSlidesPageOneAwayAndTheSecondCloses) {
    world.SetTheme(1);
    Open();
    EXPECT_TRUE(world.db->IS_FIRST_BONUS());
    EXPECT_EQ(popup->Theme(), GameTheme::Normal);
    const std::vector<engine::Transform*> pages = popup->Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->gameObject().name(), "Page1Origin");
    for (engine::Transform* page : pages) EXPECT_TRUE(page->gameObject().activeSelf());
    world.Settle();
    // Taken after the opening has settled, so the slide is measured from the page's resting place.
    const glm::vec3 start = pages[0]->localPosition();

    popup->OnNextTutorialClick();
    world.Settle();
    EXPECT_EQ(popup->CurrentPage(), 2);
    // One screen width of 540 pixels is the whole 1080-unit canvas.
    EXPECT_NEAR(pages[0]->localPosition().x, start.x - 1080.0f, 1e-3f);
    EXPECT_NEAR(pages[0]->localScale().x, 0.0f, 1e-6f);
    EXPECT_NEAR(pages[1]->localScale().x, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 1.0f);

    popup->OnNextTutorialClick();
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 0.0f);
    EXPECT_EQ(popup->CurrentPage(), 2);

    // The page count is never reset: a later opening closes at the first tap.
    Open();
    world.Settle();
    // Goes through the button instead of the handler, which also shows that BtnNext is wired to
    // the paging.
    ASSERT_TRUE(PopupWorld::ButtonNamed(popup->gameObject(), "BtnNext")->Click());
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 0.0f);
}

TEST_F(TutorialPopupTest, TheHalloweenThemePagesItsOwnListOnly) {
    world.SetTheme(0);
    Open();
    const std::vector<engine::Transform*> pages = popup->Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->gameObject().name(), "Page1Halloween");
    engine::GameObject* other = nullptr;
    // The page of the other theme is inactive, so the search passes true to include inactive
    // objects; otherwise other would stay null.
    for (engine::Transform* t :
         popup->gameObject().GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name() == "Page1Origin") other = &t->gameObject();
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(TutorialPopupTest, WithoutPagesATapDoesNothing) {
    popup->ConfigureScene({}, {});
    Open();
    world.Settle();
    popup->OnNextTutorialClick();
    world.Settle();
    // The counter starts at 1, and with both page lists empty a tap neither moves it on nor closes
    // the popup.
    EXPECT_EQ(popup->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 1.0f);
}

}  // namespace
