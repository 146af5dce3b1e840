#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "content/overlays/CameraShake.h"
#include "content/overlays/ServiceOverlays.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using platform::ads::AdPosition;

// Declared before the world so the services outlive the runtime, as the app keeps them.
struct StandIns {
    platform::ads::LocalAdMediation ads;
    platform::review::LocalStoreReview review;
    platform::vibrator::LocalVibrator vibrator;
};

// StandIns has to stay the first base: bases are built in the order listed and destroyed in
// reverse.
class OverlayTest : public StandIns, public tl::test::UiFixture {
protected:
    OverlayTest() {
        auto& rt = world.runtime();
        rt.AddSystem(engine::Phase::Services, [this] {
            // The services take unscaled seconds, so their countdowns do not depend on the game's
            // time scale.
            const float dt = engine::Time::unscaledDeltaTime;
            ads.Tick(dt);
            review.Tick(dt);
            vibrator.Tick(dt);
        });
        root = &content::InstallServiceOverlays(rt, &ads, &review, &vibrator);
        overlays = root->GetComponent<content::ServiceOverlays>();
        // The service starts with the overlays already in place, and half a second passes before a
        // test body loads its first ad.
        ads.StartService();
        world.StepSeconds(0.5f);
    }

    // An empty id skips that format; the second that follows gives the load time to finish.
    void Load(const std::string& interstitial, const std::string& rewarded = {}) {
        if (!interstitial.empty()) ads.LoadInterstitial(interstitial);
        if (!rewarded.empty()) ads.LoadRewardedAd(rewarded);
        world.StepSeconds(1.0f);
    }

    void TapScreen(glm::vec2 px) { world.Tap(px, 0); }
    // The component's object must have a RectTransform, since the pointer is used unchecked.
    static glm::vec2 CenterOf(const engine::Component& c) {
        return c.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    }
    void Tap(const engine::Component& c) { TapScreen(CenterOf(c)); }

    // Null counts as not shown, and an active object under an inactive parent does too.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

    engine::GameObject* root = nullptr;
    content::ServiceOverlays* overlays = nullptr;
};

TEST_F(OverlayTest, InterstitialClosesOnlyOnItsButtonAndBlocksTheGameMeanwhile) {
    int gameClicks = 0;
    // The button fills the whole screen, so a tap that an overlay lets through is counted wherever
    // it lands.
    ButtonAt("GameButton", {540, 960}, {1080, 1920}, &gameClicks);
    int hidden = 0;
    ads.interstitial.onHidden.Add([&](const platform::ads::AdInfo&) { ++hidden; });
    Load("inter");
    ASSERT_TRUE(ads.HasInterstitial("inter"));
    EXPECT_FALSE(Shown(overlays->FullscreenAd()));

    ads.ShowInterstitial("inter");
    world.Step();
    ASSERT_TRUE(Shown(overlays->FullscreenAd()));
    EXPECT_EQ(overlays->FullscreenTitle()->text, "Ad");
    EXPECT_EQ(overlays->Countdown()->text, "Close in 3s");
    EXPECT_FALSE(Shown(&overlays->CloseButton()->gameObject()));

    // Taps anywhere, the close button's corner included, do nothing before the countdown ends.
    const glm::vec2 closeSpot = CenterOf(*overlays->CloseButton());
    // The close button is still hidden, but its rectangle already tells where it will appear.
    TapScreen(closeSpot);
    TapScreen({270, 480});
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(ads.Fullscreen().has_value());

    world.StepSeconds(3.0f);
    ASSERT_TRUE(Shown(&overlays->CloseButton()->gameObject()));
    EXPECT_EQ(overlays->Countdown()->text, "");
    // With the countdown over, the area beside the button must still keep taps from the game.
    TapScreen({270, 480});
    EXPECT_EQ(gameClicks, 0);

    Tap(*overlays->CloseButton());
    // The service ends the ad within the tap, while the hidden event and the overlay are checked
    // one step later.
    EXPECT_FALSE(ads.Fullscreen().has_value());
    world.Step();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Shown(overlays->FullscreenAd()));
    // The same spot that was blocked twice now reaches the game, which shows that the earlier
    // zeros came from the ad.
    TapScreen({270, 480});
    EXPECT_EQ(gameClicks, 1);
}

// The text shows the remaining time rounded up: about 3.5 of the 5 seconds are left after 1.5,
// shown as 4, and about 0.5 after 3 more, shown as 1.
TEST_F(OverlayTest, RewardedCountdownRunsDownThenTheRewardArrives) {
    std::vector<int> rewards;
    ads.rewarded.onReceivedReward.Add(
        [&](const platform::ads::AdInfo&, const platform::ads::Reward& r) {
            rewards.push_back(r.amount);
        });
    Load({}, "reward");
    ads.ShowRewardedAd("reward", "revive");
    world.Step();
    EXPECT_EQ(overlays->FullscreenTitle()->text, "Rewarded ad");
    EXPECT_EQ(overlays->Countdown()->text, "Reward in 5s");
    world.StepSeconds(1.5f);
    EXPECT_EQ(overlays->Countdown()->text, "Reward in 4s");
    world.StepSeconds(3.0f);
    EXPECT_EQ(overlays->Countdown()->text, "Reward in 1s");
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(Shown(&overlays->CloseButton()->gameObject()));

    world.StepSeconds(0.6f);
    // The reward is paid when the countdown ends, with the ad still open.
    EXPECT_EQ(rewards, std::vector<int>{1});
    EXPECT_EQ(overlays->Countdown()->text, "Reward granted");
    ASSERT_TRUE(Shown(&overlays->CloseButton()->gameObject()));
    Tap(*overlays->CloseButton());
    world.Step();
    EXPECT_FALSE(Shown(overlays->FullscreenAd()));
    // Closing the ad must not pay a second time.
    EXPECT_EQ(rewards.size(), 1u);
}

// The passes share one service and one dialog, so each later pass also shows that the one before
// it closed cleanly.
TEST_F(OverlayTest, ReviewDialogRatesWithTheTappedStarOrGoesAwayOnNotNow) {
    for (int stars = 0; stars <= 5; ++stars) {  // 0 taps "Not now"
        SCOPED_TRACE(stars);
        // The "Not now" pass runs first, when there is no rating yet, and must leave it that way.
        const std::optional<int> before = review.LastRating();
        auto request = review.AskForReview();
        // Longer than the service's default grant delay of 0.2 seconds.
        world.StepSeconds(0.5f);
        ASSERT_TRUE(request->IsDone());
        auto launch = review.ShowReview(request->Result());
        world.Step();
        ASSERT_TRUE(Shown(overlays->ReviewDialog()));
        EXPECT_EQ(overlays->ReviewTitle()->text, "Rate this game");

        Tap(stars == 0 ? *overlays->NotNowButton() : *overlays->StarButton(stars));
        EXPECT_TRUE(launch->IsDone());
        EXPECT_EQ(review.LastRating(), stars == 0 ? before : std::optional<int>(stars));
        world.Step();
        EXPECT_FALSE(Shown(overlays->ReviewDialog()));
    }
    // Stars are numbered from 1 to 5, and the numbers just outside that range give null.
    EXPECT_EQ(overlays->StarButton(0), nullptr);
    EXPECT_EQ(overlays->StarButton(6), nullptr);
}

TEST_F(OverlayTest, BannerStripShowsOnlyWhileTheAdViewIsLoadedAndVisible) {
    ads.PlaceBanner("banner", AdPosition::BottomCenter);
    ads.ShowBanner("banner");  // asked for before it has loaded
    world.Step();
    const engine::GameObject* strip = overlays->AdView("banner");
    // The strip object is there before the ad has loaded; being shown is what waits for the load.
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(Shown(strip));

    world.StepSeconds(1.0f);
    ASSERT_TRUE(ads.FindAdView("banner")->loaded);
    EXPECT_TRUE(Shown(strip));
    const engine::Rect r = strip->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.width, 540);
    EXPECT_FLOAT_EQ(r.yMax(), 960);  // flush with the bottom edge
    EXPECT_FLOAT_EQ(r.height, content::ServiceOverlays::kBannerHeight * 0.5f);

    ads.HideBanner("banner");
    world.Step();
    EXPECT_FALSE(Shown(strip));
    // One step is enough this time, with no wait for another load.
    ads.ShowBanner("banner");
    world.Step();
    EXPECT_TRUE(Shown(strip));
}

// The game asks for a see-through fill around the banner; its own picture still covers the strip,
// so its line reads over any land.
TEST_F(OverlayTest, TheBannerTextHasAnOpaqueBackingOverTheWholeStrip) {
    ads.PlaceBanner("banner", AdPosition::BottomCenter);
    // With the fill fully transparent, an opaque image found below cannot be the fill.
    ads.SetBannerFill("banner", engine::Color::Clear());
    ads.ShowBanner("banner");
    world.StepSeconds(1.0f);
    const engine::GameObject* strip = overlays->AdView("banner");
    ASSERT_TRUE(strip && Shown(strip));
    const engine::Rect area = strip->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Text* line = nullptr;
    // The line is picked out by its wording, since the strip may hold other texts.
    for (engine::Text* t : strip->GetComponentsInChildren<engine::Text>())
        if (t->text.find("Tiny Legions") != std::string::npos) line = t;
    ASSERT_NE(line, nullptr);
    bool backed = false;
    // Climbs from the text's parent towards the root and stops at the first enabled, fully opaque
    // image whose rectangle equals the strip's. A smaller backing does not count, as part of the
    // strip would show through.
    for (const engine::Transform* p = line->transform().parent(); p && !backed; p = p->parent()) {
        const auto* image = p->gameObject().GetComponent<engine::Image>();
        const auto* rect = p->gameObject().GetComponent<engine::RectTransform>();
        backed = image && image->enabled() && image->color.a >= 1.0f && rect &&
                 rect->ScreenRect() == area;
    }
    EXPECT_TRUE(backed);
}

TEST_F(OverlayTest, MediumRectangleSitsWhereItsPositionSays) {
    ads.PlaceRectangle("mrec", AdPosition::TopCenter);
    ads.ShowRectangle("mrec");
    world.StepSeconds(1.0f);
    const engine::GameObject* box = overlays->AdView("mrec");
    ASSERT_TRUE(Shown(box));
    // Top centre on this screen means a top edge at 0 and a middle at 270, half of 540.
    const engine::Rect r = box->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.center().x, 270);
    EXPECT_FLOAT_EQ(r.width, content::ServiceOverlays::kMRecWidth * 0.5f);
}

TEST_F(OverlayTest, ConsentAndDebuggerDialogsAnswerTheAdNetwork) {
    struct Case {
        bool accept;
    };
    // Accepting comes first and refusing second, so the second answer also has to replace a stored
    // one.
    for (Case c : {Case{true}, Case{false}}) {
        ads.AskForConsent();
        world.Step();
        ASSERT_TRUE(Shown(overlays->ConsentDialog()));
        Tap(*overlays->ConsentButton(c.accept));
        EXPECT_EQ(ads.HasUserConsent(), std::optional<bool>(c.accept));
        world.Step();
        EXPECT_FALSE(Shown(overlays->ConsentDialog()));
    }

    ads.OpenDebugScreen();
    world.Step();
    ASSERT_TRUE(Shown(overlays->MediationDebugger()));
    Tap(*overlays->DebuggerCloseButton());
    EXPECT_FALSE(ads.IsMediationDebuggerShowing());
    world.Step();
    EXPECT_FALSE(Shown(overlays->MediationDebugger()));
}

TEST_F(OverlayTest, OverlaysOutliveSceneLoads) {
    world.runtime().RegisterScene("Next", [] { engine::GameObject::Create("Thing"); });
    world.runtime().LoadScene("Next");
    world.Step(2);
    // root was taken before the load, so the object itself must have survived, not an equal one
    // made afresh.
    ASSERT_EQ(root->GetComponent<content::ServiceOverlays>(), overlays);
    // The survivor must still follow its service, not merely exist.
    ads.AskForConsent();
    world.Step();
    EXPECT_TRUE(Shown(overlays->ConsentDialog()));
}

// Adds a main camera that is tilted and away from the origin, so returning home cannot be confused
// with a reset to the default pose.
class OverlayShakeTest : public OverlayTest {
protected:
    OverlayShakeTest() {
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.AddComponent<engine::Camera>();
        camera = &go.transform();
        camera->SetLocalPosition(home);
        camera->SetLocalRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
        world.Step();
    }
    const glm::vec3 home{0.3f, 8.1f, -6.7f};
    engine::Transform* camera = nullptr;
};

TEST_F(OverlayShakeTest, CameraSwaysWhileShakingAndReturnsExactly) {
    vibrator.Vibrate(200);
    world.Step();
    bool moved = false;
    // At 64 steps a second, the step above and these eight take about 0.14 seconds, inside the 0.2
    // of the vibration.
    for (int i = 0; i < 8; ++i) {
        const float away = glm::length(camera->localPosition() - home);
        // A sway may pass through home on some frame, so one frame away from it is enough.
        moved = moved || away > 0;
        EXPECT_LE(away, content::CameraShake::kAmplitude * 1.5f);
        world.Step();
    }
    EXPECT_TRUE(moved);
    world.StepSeconds(0.25f);
    EXPECT_FALSE(vibrator.IsShaking());
    // Exact equality: the last offset has to leave no rounding residue behind.
    EXPECT_EQ(camera->localPosition(), home);
}

TEST_F(OverlayShakeTest, AMoveMadeDuringTheShakeIsKept) {
    vibrator.Vibrate(std::vector<std::int64_t>{0, 100}, 0);  // repeats until cancelled
    world.Step(3);
    // The move starts from the swayed position, so it carries the current offset, which must be
    // taken off later without losing the added 1.
    camera->SetLocalPosition(camera->localPosition() + glm::vec3(1, 0, 0));
    world.Step(3);
    vibrator.Cancel();
    // Cancel only ends the shake in the service; the camera is put right during this step.
    world.Step();
    // A small tolerance is allowed because the offset is removed from a moved position in float
    // arithmetic.
    EXPECT_NEAR(camera->localPosition().x, home.x + 1, 1e-5f);
    EXPECT_NEAR(camera->localPosition().y, home.y, 1e-5f);
    EXPECT_NEAR(camera->localPosition().z, home.z, 1e-5f);
}

// A null service means its overlay is not built. With none at all, the root still gets its canvas
// but neither the overlays nor the shake component.
TEST(OverlayInstall, SkipsTheServicesThatAreMissing) {
    {
        tl::test::World world;
        auto& go = content::InstallServiceOverlays(world.runtime(), nullptr, nullptr, nullptr);
        world.Step(3);
        EXPECT_NE(go.GetComponent<engine::Canvas>(), nullptr);
        EXPECT_EQ(go.GetComponent<content::ServiceOverlays>(), nullptr);
        EXPECT_EQ(go.GetComponent<content::CameraShake>(), nullptr);
    }
    // Declared before the world, so it is destroyed after the overlays that point to it.
    platform::review::LocalStoreReview review;
    tl::test::World world;
    auto& go = content::InstallServiceOverlays(world.runtime(), nullptr, &review, nullptr);
    world.Step();
    auto* overlays = go.GetComponent<content::ServiceOverlays>();
    ASSERT_NE(overlays, nullptr);
    // Review alone leaves the ad part null and builds the review dialog, inactive until a launch.
    EXPECT_EQ(overlays->FullscreenAd(), nullptr);
    EXPECT_NE(overlays->ReviewDialog(), nullptr);
    EXPECT_FALSE(overlays->ReviewDialog()->activeSelf());
}

}  // namespace
