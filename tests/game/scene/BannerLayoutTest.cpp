// The bottom banner of the assembled game, drawn by the local ad stand-in, never covers a control
// of the heads-up display's bottom row: the row rises while the banner shows and comes back down
// when it hides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/overlays/ServiceOverlays.h"
#include "content/scenes/LongLivedServices.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/services/AdsController.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// Declared before the world so the stand-in outlives the runtime, as the app keeps it.
struct LocalAds {
    explicit LocalAds(double fillRate)
        : local(std::make_shared<platform::ads::LocalAdMediation>(
              platform::ads::LocalAdOptions{.fillRate = fillRate})) {}
    std::shared_ptr<platform::ads::LocalAdMediation> local;
};

class BannerLayoutTest : public LocalAds, public ::testing::Test {
protected:
    explicit BannerLayoutTest(double fillRate = 1.0) : LocalAds(fillRate) {
        Services::Install({local, w.analytics, w.attribution, w.review, nullptr, w.reachability});
        w.runtime().AddSystem(engine::Phase::Services,
                              [ads = local.get()] { ads->Tick(engine::Time::unscaledDeltaTime); });
        overlays = content::InstallServiceOverlays(w.runtime(), local.get(), nullptr, nullptr)
                       .GetComponent<content::ServiceOverlays>();
    }

    static engine::Rect ScreenRectOf(const engine::Component& c) {
        return c.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    }
    // The bottom row's controls, as a player sees them.
    using Layout = std::vector<std::pair<std::string, engine::Rect>>;
    Layout BottomControls() {
        UIController& ui = w.ui();
        return {{"BtnBuyMelee", ScreenRectOf(*ui.ShortBuyCharHandler())},
                {"BtnBuyRange", ScreenRectOf(*ui.LongBuyCharHandler())},
                {"BtnPlay", ScreenRectOf(*ui.BtnPlay())}};
    }
    void ExpectAtTheirPlaces(const Layout& before) {
        const Layout now = BottomControls();
        for (size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(before[i].first);
            EXPECT_EQ(now[i].second, before[i].second);
        }
    }
    engine::GameObject* Banner() const { return overlays->AdView(content::kBannerAdUnit); }
    bool BannerShown() const { return Banner() && Banner()->activeInHierarchy(); }

    GameSceneWorld w;
    content::ServiceOverlays* overlays = nullptr;
};

TEST_F(BannerLayoutTest, TheBottomRowRisesAboveTheShownBannerAndComesBackWhenItHides) {
    ASSERT_TRUE(w.Launch());
    w.StartWithBoard({});
    w.db().COIN(1'000'000);
    const auto before = BottomControls();
    ASSERT_FALSE(BannerShown());

    w.PushRemote({{"turn_on_ads", "true"}});
    w.StepSeconds(1.5f);
    ASSERT_TRUE(BannerShown());
    const engine::Rect banner = ScreenRectOf(*Banner()->GetComponent<engine::RectTransform>());
    ASSERT_FALSE(banner.Empty());
    for (const auto& [name, rect] : BottomControls()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::Rect::Intersect(rect, banner).Empty())
            << "control bottom " << rect.yMax() << ", banner top " << banner.yMin();
        EXPECT_LE(rect.yMax(), banner.yMin() + 0.5f);
    }
    // A press near the buy button's lower edge lands on it, not on the banner.
    const size_t units = w.game().LstCharacterPlayer().size();
    const engine::Rect melee = ScreenRectOf(*w.ui().ShortBuyCharHandler());
    w.Tap({melee.center().x, melee.yMax() - 8.0f}, 20);
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), units + 1);

    // No-ads mode hides the banner; the row goes back to the bottom edge.
    Vex::Ad::AdsController::Instance()->SetIsNoAd(true);
    w.StepSeconds(0.5f);
    EXPECT_FALSE(BannerShown());
    ExpectAtTheirPlaces(before);
}

class UnfilledBannerTest : public BannerLayoutTest {
protected:
    UnfilledBannerTest() : BannerLayoutTest(0.0) {}
};

TEST_F(UnfilledBannerTest, ABannerThatNeverFillsLeavesTheRowAtTheBottom) {
    ASSERT_TRUE(w.Launch());
    const auto before = BottomControls();
    w.PushRemote({{"turn_on_ads", "true"}});
    w.StepSeconds(1.5f);
    EXPECT_FALSE(BannerShown());
    ExpectAtTheirPlaces(before);
}

}  // namespace
}  // namespace tl::test
