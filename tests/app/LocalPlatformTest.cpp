// The stand-ins as the app makes them from its command line, on a running world: the consent
// state chosen on the line, and a full-screen house ad that takes and returns the focus, so the
// advertising controller's focus rules run as on a phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LocalPlatform.h"
#include "engine/core/GameObject.h"
#include "game/services/AdsController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

using platform::ads::AdFormat;
using platform::ads::ConsentRule;

class FocusProbe : public engine::Component {
public:
    void OnApplicationFocus(bool focus) override { seen.push_back(focus); }
    std::vector<bool> seen;
};

class LocalPlatformTest : public ::testing::Test {
protected:
    void Start(std::optional<ConsentRule> consent) {
        app::Options o;
        o.adFill = 1.0;
        o.adConsent = consent;
        o.remoteConfig = (dir / "absent.json").string();
        platform = std::make_unique<app::LocalPlatform>(o, dir.Path());
        platform->Attach(w.runtime());
        engine::GameObject& go = engine::GameObject::Create("Ads");
        go.SetActive(false);
        ads = &go.AddComponent<Vex::Ad::AdsController>();
        ads->interstitialAdUnitId = "inter";
        ads->rewardAdUnitId = "reward";
        go.SetActive(true);
        probe = &engine::GameObject::Create("Probe").AddComponent<FocusProbe>();
        w.StepSeconds(1.0f);
    }
    platform::ads::LocalAdMediation& sdk() { return *platform->ads; }
    void CloseWhenItCan() {
        for (int i = 0; i < 64 * 10 && sdk().Fullscreen(); ++i) {
            sdk().PressClose();
            w.Step();
        }
        w.Step(2);
    }

    TempDir dir;
    GameWorld w;
    std::unique_ptr<app::LocalPlatform> platform;
    Vex::Ad::AdsController* ads = nullptr;
    FocusProbe* probe = nullptr;
};

TEST_F(LocalPlatformTest, TheConsentDialogShowsOnlyWhenTheLineSaysItApplies) {
    for (auto consent : {std::optional<ConsentRule>{}, std::optional{ConsentRule::Applies}}) {
        SCOPED_TRACE(consent ? "applies" : "not given");
        Start(consent);
        EXPECT_EQ(sdk().IsConsentDialogShowing(), consent.has_value());
        if (consent) {
            sdk().AnswerConsentDialog(true);
            w.StepSeconds(1.0f);
            EXPECT_EQ(sdk().HasUserConsent(), true);
        }
        EXPECT_TRUE(sdk().HasInterstitial("inter")) << "the units are set up after it";
        platform.reset();
        engine::Destroy(ads->gameObject());
        w.Step();
    }
}

TEST_F(LocalPlatformTest, AFullScreenAdTakesTheFocusAndComingBackFromItShowsNoFocusAd) {
    Start(std::nullopt);
    ads->SetFocusAd(true);
    ASSERT_TRUE(sdk().HasRewardedAd("reward"));
    bool paid = false;
    ads->ShowRewardedAd([&] { paid = true; });
    w.Step();
    ASSERT_TRUE(sdk().Fullscreen());
    EXPECT_EQ(probe->seen, std::vector<bool>{false});
    CloseWhenItCan();
    EXPECT_TRUE(paid);
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(sdk().Fullscreen()) << "the return from an ad is not a return to the app";

    // Coming back to the window from elsewhere does show the focus interstitial, which again
    // takes the focus and gives it back.
    w.runtime().SendApplicationFocus(true);
    w.Step();
    ASSERT_TRUE(sdk().Fullscreen());
    EXPECT_EQ(sdk().Fullscreen()->format, AdFormat::Interstitial);
    CloseWhenItCan();
    EXPECT_FALSE(sdk().Fullscreen());
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, true, false, true}));
}

}  // namespace
}  // namespace tl::test
