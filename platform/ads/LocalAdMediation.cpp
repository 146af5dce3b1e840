/*
 * Simulates an ad SDK in memory: calls from the game change per-unit state at once, while
 * listeners hear about it later from Tick. Units live in one map keyed by ad unit id, and Use is
 * the only function that adds to it. A load goes through StartLoad, a timer run down by Tick, and
 * FinishLoad, which decides between fill and failure. Full-screen ads then pass through Show, a
 * countdown and PressClose, whereas banners and rectangles stay loaded and earn their impression
 * once they are also visible. StartService must be called and its delay must elapse in Tick before
 * a load or show can succeed.
 */
#include "platform/ads/LocalAdMediation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace platform::ads {

namespace {
constexpr std::string_view kWhere = "Ad SDK callback";

// A rate of 1.7 becomes 1.0 and -0.2 becomes 0.0. The test is written as "rate >= 0" because that
// comparison is false for NaN.
double ClampRate(double rate) {
    return rate >= 0 ? std::min(rate, 1.0) : 0.0;
}  // NaN -> 0

// Ad views differ from full-screen units in two ways below: they retry a failed load by
// themselves, and they pay on becoming loaded and visible instead of in Show.
bool IsAdView(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::MRec;
}
}  // namespace

// The generator is seeded once, so the same seed with the same order of loads repeats the same
// fills and revenues.
LocalAdMediation::LocalAdMediation(LocalAdOptions options) : options_(options), rng_(options.seed) {
    options_.fillRate = ClampRate(options_.fillRate);
}

void LocalAdMediation::SetFillRate(double rate) {
    options_.fillRate = ClampRate(rate);
}

// Read when a load ends, not when it starts, so it also decides loads already running. The same
// holds for the fill rate.
void LocalAdMediation::SetForceLoadFailure(bool fail) {
    options_.forceLoadFailure = fail;
}

// Listeners are reached only through this queue, so none runs inside the game's own call. Queued
// lambdas should hold copies, as the unit or full-screen state may have changed by the time they
// run.
void LocalAdMediation::Queue(std::function<void()> callback) {
    pending_.push_back(std::move(callback));
}

// Timers come first and delivery last, so a load that ends in this Tick is also reported in it.
void LocalAdMediation::Tick(float dt) {
    // The negated test catches NaN as well as negative steps. A step of zero stops the timers but
    // still delivers queued callbacks.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;

    if (initStarted_ && !initialized_) {
        initTimer_ -= dt;
        if (initTimer_ <= 0) {
            initialized_ = true;
            const SdkConfiguration config{options_.consentDialogState};
            Queue([this, config] { onSdkInitialized.Invoke(kWhere, config); });
        }
    }

    // StartLoad is called here with an id already in the map and its own format, so Use inserts
    // nothing during the loop. The else-if means a unit takes one step per Tick: a load that fails
    // now starts its retry wait in the next one.
    for (auto& [id, unit] : units_) {
        if (unit.load == LoadState::Loading) {
            unit.timer -= dt;
            if (unit.timer <= 0) FinishLoad(unit);
        } else if (unit.retryPending) {
            unit.timer -= dt;
            if (unit.timer <= 0) {
                unit.retryPending = false;
                StartLoad(id, unit.info.format);
            }
        }
    }

    // The hidden close button doubles as the "still counting" flag, so the reward is queued
    // exactly once. PressClose is refused until then, which puts the reward ahead of onHidden.
    if (fullscreen_ && !fullscreen_->closeButtonVisible) {
        fullscreen_->countdownRemaining = std::max(0.0f, fullscreen_->countdownRemaining - dt);
        if (fullscreen_->countdownRemaining <= 0) {
            fullscreen_->closeButtonVisible = true;
            if (fullscreen_->format == AdFormat::Rewarded) {
                fullscreen_->rewardGranted = true;
                if (const Unit* u = Find(fullscreen_->adUnitId)) {
                    const AdInfo info = u->info;
                    Queue([this, info] {
                        rewarded.onReceivedReward.Invoke(kWhere, info, Reward{"coins", 1});
                    });
                }
            }
        }
    }

    // Callbacks queued while these run wait for the next Tick, as a real SDK's would.
    std::deque<std::function<void()>> batch;
    // Swapping leaves pending_ empty for callbacks that queue more, and keeps the loop from
    // walking a deque that grows under it.
    batch.swap(pending_);
    for (auto& callback : batch) callback();
}

LocalAdMediation::Unit* LocalAdMediation::Find(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

const LocalAdMediation::Unit* LocalAdMediation::Find(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

// Returns the existing unit or creates one. A mismatch is reported to the listeners of the
// requested format, not of the format the id already has. Units are never erased and map nodes do
// not move, so the returned pointer stays valid.
LocalAdMediation::Unit* LocalAdMediation::Use(const std::string& adUnitId, AdFormat format) {
    Unit* unit = Find(adUnitId);
    if (adUnitId.empty() || (unit && unit->info.format != format)) {
        if (unit) {
            engine::Log::Warning("Ad unit {0} is a {1} unit, not a {2} unit", adUnitId,
                                 ToString(unit->info.format), ToString(format));
        }
        Queue([this, adUnitId, format] {
            EventsOf(format).onLoadFailed.Invoke(
                kWhere, adUnitId, ErrorInfo{ErrorCode::InvalidAdUnitId, "Invalid ad unit id"});
        });
        return nullptr;
    }
    if (unit) return unit;
    Unit& created = units_[adUnitId];
    created.info.adUnitId = adUnitId;
    created.info.format = format;
    created.info.networkName = kNetworkName;
    created.info.revenuePrecision = kRevenuePrecision;
    created.view.adUnitId = adUnitId;
    created.view.format = format;
    created.order = nextOrder_++;
    return &created;
}

void LocalAdMediation::StartLoad(const std::string& adUnitId, AdFormat format) {
    Unit* unit = Use(adUnitId, format);
    // Such a repeated request is dropped without a callback.
    if (!unit || unit->load != LoadState::None) return;  // a load already runs or has filled
    if (!initialized_) {
        // Full-screen units get no retry, so the game has to ask again after initialisation.
        if (IsAdView(format)) {
            unit->retryPending = true;
            unit->timer = options_.bannerRetrySeconds;
        }
        Queue([this, adUnitId, format] {
            EventsOf(format).onLoadFailed.Invoke(
                kWhere, adUnitId, ErrorInfo{ErrorCode::NotInitialized, "SDK not initialized"});
        });
        return;
    }
    unit->retryPending = false;
    unit->load = LoadState::Loading;
    unit->timer = options_.loadSeconds;
}

void LocalAdMediation::FinishLoad(Unit& unit) {
    std::optional<ErrorInfo> error;
    // A forced failure takes no random number, so it leaves the sequence for later loads
    // untouched.
    if (options_.forceLoadFailure) {
        error = ErrorInfo{options_.forcedLoadError, "Load failure forced"};
    } else if (!(std::uniform_real_distribution<double>(0, 1)(rng_) < options_.fillRate)) {
        error = ErrorInfo{ErrorCode::NoFill, "No house ad to fill"};
    }
    const std::string id = unit.info.adUnitId;
    const AdFormat format = unit.info.format;
    if (error) {
        unit.load = LoadState::None;
        if (IsAdView(format)) {
            unit.retryPending = true;
            unit.timer = options_.bannerRetrySeconds;
        }
        Queue([this, id, format, e = *error] {
            EventsOf(format).onLoadFailed.Invoke(kWhere, id, e);
        });
        return;
    }
    unit.load = LoadState::Ready;
    unit.info.revenue = SimulatedRevenue(format);
    // Drops the placement left by the previous Show, so onLoaded does not carry it.
    unit.info.placement.clear();
    const AdInfo info = unit.info;
    Queue([this, info] { EventsOf(info.format).onLoaded.Invoke(kWhere, info); });
    if (IsAdView(format)) {
        unit.view.loaded = true;
        unit.impressionPaid = false;
        // Covers a view that was shown before its load ended. onLoaded is already queued, so it
        // reaches listeners ahead of the revenue.
        if (unit.view.visible) PayAdViewImpression(unit);
    }
}

// Scales a base amount per format by a random factor from 0.5 to 1.5: an interstitial earns
// between 0.006 and 0.018. It draws from the same generator as the fill decision, so an extra draw
// here would shift later fills.
double LocalAdMediation::SimulatedRevenue(AdFormat format) {
    double base = 0.012;
    switch (format) {
        case AdFormat::Interstitial:
            base = 0.012;
            break;
        case AdFormat::Rewarded:
            base = 0.025;
            break;
        case AdFormat::Banner:
            base = 0.0008;
            break;
        case AdFormat::MRec:
            base = 0.0015;
            break;
    }
    return base * std::uniform_real_distribution<double>(0.5, 1.5)(rng_);
}

// Repeated calls are ignored, so onSdkInitialized fires once. With the default 0.25 s and steps of
// 0.1 s, the third Tick completes it.
void LocalAdMediation::StartService() {
    if (initStarted_) return;
    initStarted_ = true;
    initTimer_ = options_.initSeconds;
    if (sdkKey_.empty()) engine::Log::Warning("Ad SDK key is not set; serving house ads only");
}

// The answer is stored at once, so HasUserConsent is already up to date when the dismissed
// callback runs.
void LocalAdMediation::AnswerConsentDialog(bool consent) {
    if (!consentDialogShowing_) return;
    consentDialogShowing_ = false;
    hasUserConsent_ = consent;
    Queue([this] { onConsentDialogDismissed.Invoke(kWhere); });
}

bool LocalAdMediation::IsReady(const std::string& adUnitId, AdFormat format) const {
    const Unit* unit = Find(adUnitId);
    return unit && unit->info.format == format && unit->load == LoadState::Ready;
}

void LocalAdMediation::Show(const std::string& adUnitId, AdFormat format,
                            const std::string& placement) {
    std::optional<ErrorInfo> error;
    if (!initialized_) {
        error = ErrorInfo{ErrorCode::NotInitialized, "SDK not initialized"};
    } else if (fullscreen_) {
        // Tested before readiness, so a second ad gets AlreadyShowing even if it was never loaded.
        error = ErrorInfo{ErrorCode::AlreadyShowing, "Another full-screen ad is showing"};
    } else if (!IsReady(adUnitId, format)) {
        error = ErrorInfo{ErrorCode::AdNotReady, "Ad not ready"};
    }
    if (error) {
        // Built from the arguments because the unit may not exist; network and revenue keep their
        // defaults.
        AdInfo info;
        info.adUnitId = adUnitId;
        info.format = format;
        info.placement = placement;
        Queue([this, info, e = *error] {
            EventsOf(info.format).onDisplayFailed.Invoke(kWhere, info, e);
        });
        return;
    }
    // IsReady has just found this id, so Find cannot return null here.
    Unit& unit = *Find(adUnitId);
    // One load pays for one showing. Going back to None lets the game load the next ad while this
    // one is still on screen.
    unit.load = LoadState::None;
    unit.info.placement = placement;
    FullscreenAdState state;
    state.format = format;
    state.adUnitId = adUnitId;
    state.placement = placement;
    state.countdownRemaining =
        std::max(0.0f, format == AdFormat::Rewarded ? options_.rewardedSeconds
                                                    : options_.interstitialSeconds);
    // Set before any callback runs, so a second Show before the next Tick is already refused.
    fullscreen_ = state;
    const AdInfo info = unit.info;
    // A single queued function fixes the order: focus lost, displayed, then revenue.
    Queue([this, info] {
        onApplicationFocus.Invoke(kWhere, false);
        EventsOf(info.format).onDisplayed.Invoke(kWhere, info);
        onAdRevenuePaid.Invoke(kWhere, info);
    });
}

void LocalAdMediation::PressClose() {
    if (!fullscreen_ || !fullscreen_->closeButtonVisible) return;
    AdInfo info;
    if (const Unit* unit = Find(fullscreen_->adUnitId)) info = unit->info;
    // The screen is free at once, so another Show can succeed before onHidden has been delivered.
    // The unit's info is looked up first because the id is lost with this state.
    fullscreen_.reset();
    Queue([this, info] {
        onApplicationFocus.Invoke(kWhere, true);
        EventsOf(info.format).onHidden.Invoke(kWhere, info);
    });
}

void LocalAdMediation::LoadInterstitial(const std::string& adUnitId) {
    StartLoad(adUnitId, AdFormat::Interstitial);
}

bool LocalAdMediation::HasInterstitial(const std::string& adUnitId) const {
    return IsReady(adUnitId, AdFormat::Interstitial);
}

void LocalAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(adUnitId, AdFormat::Interstitial, placement);
}

void LocalAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    StartLoad(adUnitId, AdFormat::Rewarded);
}

bool LocalAdMediation::HasRewardedAd(const std::string& adUnitId) const {
    return IsReady(adUnitId, AdFormat::Rewarded);
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(adUnitId, AdFormat::Rewarded, placement);
}

void LocalAdMediation::CreateAdView(const std::string& adUnitId, AdFormat format,
                                    AdPosition position) {
    Unit* unit = Use(adUnitId, format);
    if (!unit) return;
    unit->view.position = position;
    // Placing an existing view again only moves it. If a retry is pending it keeps its timer:
    // placed again 4 s into a 10 s wait, it still loads after the remaining 6 s.
    if (unit->load == LoadState::None && !unit->view.loaded && !unit->retryPending)
        StartLoad(adUnitId, format);
}

// Unlike Use, this neither creates a unit nor queues a failure; an unknown id is only logged.
void LocalAdMediation::SetAdViewVisible(const std::string& adUnitId, AdFormat format,
                                        bool visible) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->info.format != format) {
        engine::Log::Warning("{0} {1} was not created", ToString(format), adUnitId);
        return;
    }
    unit->view.visible = visible;
    // Hiding and showing the view again does not pay twice for the same load.
    if (visible && unit->view.loaded && !unit->impressionPaid) PayAdViewImpression(*unit);
}

void LocalAdMediation::PayAdViewImpression(Unit& unit) {
    unit.impressionPaid = true;
    const AdInfo info = unit.info;
    Queue([this, info] { onAdRevenuePaid.Invoke(kWhere, info); });
}

void LocalAdMediation::PlaceBanner(const std::string& adUnitId, AdPosition position) {
    CreateAdView(adUnitId, AdFormat::Banner, position);
}

void LocalAdMediation::SetBannerOption(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) {
    // May create the unit before PlaceBanner is called. No load starts here; PlaceBanner later
    // finds the unit idle and starts it.
    Unit* unit = Use(adUnitId, AdFormat::Banner);
    if (!unit) return;
    auto& params = unit->view.extraParameters;
    // Replacing the value in place keeps each key unique and in the order it was first set.
    auto it =
        std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
    if (it != params.end()) {
        it->second = value;
    } else {
        params.emplace_back(key, value);
    }
}

void LocalAdMediation::SetBannerFill(const std::string& adUnitId, engine::Color color) {
    if (Unit* unit = Use(adUnitId, AdFormat::Banner)) unit->view.background = color;
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    SetAdViewVisible(adUnitId, AdFormat::Banner, true);
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    SetAdViewVisible(adUnitId, AdFormat::Banner, false);
}

void LocalAdMediation::PlaceRectangle(const std::string& adUnitId, AdPosition position) {
    CreateAdView(adUnitId, AdFormat::MRec, position);
}

void LocalAdMediation::ShowRectangle(const std::string& adUnitId) {
    SetAdViewVisible(adUnitId, AdFormat::MRec, true);
}

void LocalAdMediation::HideRectangle(const std::string& adUnitId) {
    SetAdViewVisible(adUnitId, AdFormat::MRec, false);
}

std::vector<AdViewState> LocalAdMediation::AdViews() const {
    std::vector<const Unit*> views;
    for (const auto& [id, unit] : units_)
        if (IsAdView(unit.info.format)) views.push_back(&unit);
    // The map iterates by id, so creation order has to be restored: "b" created before "a" comes
    // out first. Sorting pointers avoids moving whole states around.
    std::sort(views.begin(), views.end(),
              [](const Unit* a, const Unit* b) { return a->order < b->order; });
    std::vector<AdViewState> out;
    out.reserve(views.size());
    for (const Unit* u : views) out.push_back(u->view);
    return out;
}

// Gives a copy, so later changes do not show in it. A full-screen unit's id yields nullopt, like
// an unknown one.
std::optional<AdViewState> LocalAdMediation::FindAdView(const std::string& adUnitId) const {
    const Unit* unit = Find(adUnitId);
    if (!unit || !IsAdView(unit->info.format)) return std::nullopt;
    return unit->view;
}

}  // namespace platform::ads
