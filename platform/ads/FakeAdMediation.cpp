/*
 * Plays the ad SDK in memory: the game's calls are recorded as text and change the state of an ad
 * unit, and separate driving calls such as CompleteLoad, Display or Hide fire the events the game
 * listens to. Nothing finishes by itself, so a load stays pending until CompleteLoad or FailLoad
 * is called. Units are keyed by id and come into being when a game call or SetAdInfo first names
 * them; driving an unknown id logs an error and returns false. The driving calls do not check
 * their order, so the caller must produce a realistic sequence, such as load, show, display, hide.
 */
#include "platform/ads/FakeAdMediation.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace platform::ads {

namespace {
// Passed to each Invoke as the place name for SafeCall.
constexpr std::string_view kWhere = "Ad SDK callback";
}

// Const because the const queries HasInterstitial and HasRewardedAd leave a line too.
template <class... A>
void FakeAdMediation::Record(std::string_view fmt, const A&... args) const {
    calls_.push_back(engine::Format(fmt, args...));
}

// Finds or creates the unit. The first call fixes the format: an id first named as Interstitial
// keeps that even if ShowBanner names it later.
FakeAdMediation::Unit& FakeAdMediation::Named(const std::string& adUnitId, AdFormat format) {
    auto [it, added] = units_.try_emplace(adUnitId);
    if (added) {
        it->second.info.adUnitId = adUnitId;
        it->second.info.format = format;
        it->second.info.networkName = "FakeNetwork";
        it->second.info.revenue = 0.01;
        it->second.info.revenuePrecision = "exact";
    }
    return it->second;
}

// Looks up without creating, so a mistyped id shows up as a logged error instead of quietly
// becoming a new unit.
FakeAdMediation::Unit* FakeAdMediation::Driven(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    if (it == units_.end()) {
        engine::Log::Error("FakeAdMediation: the game never named ad unit \"{0}\"", adUnitId);
        return nullptr;
    }
    return &it->second;
}

// Unlike the driving calls, the three queries here accept an unknown id without logging and answer
// false or 0.
bool FakeAdMediation::IsLoadPending(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.loadPending;
}

int FakeAdMediation::LoadRequests(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? 0 : it->second.loadRequests;
}

bool FakeAdMediation::IsAdViewVisible(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.visible;
}

void FakeAdMediation::FinishInitialization(ConsentRule state) {
    // Set before the event, so a listener that asks IsInitialized gets true. The consent state is
    // only handed to the listeners, not stored.
    initialized_ = true;
    onSdkInitialized.Invoke(kWhere, SdkConfiguration{state});
}

void FakeAdMediation::DismissConsentDialog() {
    // Cleared first, so listeners already see the dialog as closed.
    consentDialogShowing_ = false;
    onConsentDialogDismissed.Invoke(kWhere);
}

// Updates the unit before the event, so a listener can find the ad ready and show it at once. No
// pending load is required.
bool FakeAdMediation::CompleteLoad(const std::string& adUnitId) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    u->loadPending = false;
    u->ready = true;
    const AdInfo info = u->info;  // a snapshot: listeners may change the unit while they run
    EventsOf(info.format).onLoaded.Invoke(kWhere, info);
    return true;
}

bool FakeAdMediation::FailLoad(const std::string& adUnitId, ErrorCode code,
                               const std::string& message) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    u->loadPending = false;
    // A failed load also takes away an ad that was ready before.
    u->ready = false;
    const AdFormat format = u->info.format;
    EventsOf(format).onLoadFailed.Invoke(kWhere, adUnitId, ErrorInfo{code, message});
    return true;
}

// Fires the event only; neither readiness nor an earlier Show is checked, and the unit is
// unchanged.
bool FakeAdMediation::Display(const std::string& adUnitId) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    const AdInfo info = u->info;
    EventsOf(info.format).onDisplayed.Invoke(kWhere, info);
    return true;
}

// Leaves the ready flag alone; Show has already cleared it if the game asked for the ad.
bool FakeAdMediation::FailDisplay(const std::string& adUnitId, ErrorCode code,
                                  const std::string& message) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    const AdInfo info = u->info;
    EventsOf(info.format).onDisplayFailed.Invoke(kWhere, info, ErrorInfo{code, message});
    return true;
}

bool FakeAdMediation::Click(const std::string& adUnitId) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    const AdInfo info = u->info;
    EventsOf(info.format).onClicked.Invoke(kWhere, info);
    return true;
}

// The reward goes to the events of the unit's own format, which is not checked to be Rewarded. No
// other event follows; Hide must be called separately.
bool FakeAdMediation::GrantReward(const std::string& adUnitId, Reward reward) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    const AdInfo info = u->info;
    EventsOf(info.format).onReceivedReward.Invoke(kWhere, info, reward);
    return true;
}

// Reports the ad as closed. The visible flag is not touched, since it follows the game's own show
// and hide calls for banners and rectangles.
bool FakeAdMediation::Hide(const std::string& adUnitId) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    const AdInfo info = u->info;
    EventsOf(info.format).onHidden.Invoke(kWhere, info);
    return true;
}

bool FakeAdMediation::PayRevenue(const std::string& adUnitId) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    const AdInfo info = u->info;
    // Revenue has one event for all formats, not one per format; ConnectAdImpressions subscribes
    // to it.
    onAdRevenuePaid.Invoke(kWhere, info);
    return true;
}

// Replaces the details that later events will carry, such as network and revenue. A known unit
// keeps its format, and the placement is never taken from info: it stays what the last Show set,
// or empty for a new unit.
void FakeAdMediation::SetAdInfo(const AdInfo& info) {
    auto it = units_.find(info.adUnitId);
    const AdFormat format = it == units_.end() ? info.format : it->second.info.format;
    Unit& u = Named(info.adUnitId, format);
    // Copied, because the assignment below overwrites the original.
    const std::string placement = u.info.placement;
    u.info = info;
    u.info.format = format;
    u.info.placement = placement;
}

// Changes readiness without an event, and leaves a pending load pending.
bool FakeAdMediation::SetReady(const std::string& adUnitId, bool ready) {
    Unit* u = Driven(adUnitId);
    if (!u) return false;
    u->ready = ready;
    return true;
}

void FakeAdMediation::SetUserIsMinor(bool value) {
    Record("SetUserIsMinor({0})", value);
    ageRestricted_ = value;
}

void FakeAdMediation::SetDataSaleRefused(bool value) {
    Record("SetDataSaleRefused({0})", value);
    doNotSell_ = value;
}

void FakeAdMediation::SetAccessKey(const std::string& key) {
    // The key is kept out of the recorded calls, which may end up in test output.
    Record("SetAccessKey(<redacted>)");
    sdkKey_ = key;
}

// Only recorded: initialization completes when FinishInitialization is called.
void FakeAdMediation::StartService() {
    Record("StartService()");
}

bool FakeAdMediation::IsInitialized() const {
    return initialized_;
}

void FakeAdMediation::SetConsentGiven(bool value) {
    Record("SetConsentGiven({0})", value);
    hasUserConsent_ = value;
}

void FakeAdMediation::AskForConsent() {
    Record("AskForConsent()");
    // Stays set until DismissConsentDialog.
    consentDialogShowing_ = true;
}

// Counts each request, even when one is already pending. The ready flag is kept, so an ad loaded
// earlier can still be shown.
void FakeAdMediation::StartLoad(const std::string& adUnitId, AdFormat format) {
    Unit& u = Named(adUnitId, format);
    ++u.loadRequests;
    u.loadPending = true;
}

// The format must match as well: a ready Rewarded unit answers false to HasInterstitial.
bool FakeAdMediation::IsReady(const std::string& adUnitId, AdFormat format) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.info.format == format && it->second.ready;
}

// Uses up the ad, so another load is needed before the unit is ready again. It fires nothing;
// Display or FailDisplay reports the outcome.
void FakeAdMediation::Show(const std::string& adUnitId, AdFormat format,
                           const std::string& placement) {
    Unit& u = Named(adUnitId, format);
    u.ready = false;
    // Stored in the unit so that the display, click and revenue events that follow carry it.
    u.info.placement = placement;
}

void FakeAdMediation::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial({0})", adUnitId);
    StartLoad(adUnitId, AdFormat::Interstitial);
}

bool FakeAdMediation::HasInterstitial(const std::string& adUnitId) const {
    Record("HasInterstitial({0})", adUnitId);
    return IsReady(adUnitId, AdFormat::Interstitial);
}

void FakeAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Record("ShowInterstitial({0}, {1})", adUnitId, placement);
    Show(adUnitId, AdFormat::Interstitial, placement);
}

void FakeAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd({0})", adUnitId);
    StartLoad(adUnitId, AdFormat::Rewarded);
}

bool FakeAdMediation::HasRewardedAd(const std::string& adUnitId) const {
    Record("HasRewardedAd({0})", adUnitId);
    return IsReady(adUnitId, AdFormat::Rewarded);
}

void FakeAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Record("ShowRewardedAd({0}, {1})", adUnitId, placement);
    Show(adUnitId, AdFormat::Rewarded, placement);
}

// Placing a banner counts as a load request, so CompleteLoad can follow directly. The position is
// kept only in the recorded line.
void FakeAdMediation::PlaceBanner(const std::string& adUnitId, AdPosition position) {
    Record("PlaceBanner({0}, {1})", adUnitId, ToString(position));
    Unit& u = Named(adUnitId, AdFormat::Banner);
    ++u.loadRequests;
    u.loadPending = true;
}

void FakeAdMediation::SetBannerOption(const std::string& adUnitId, const std::string& key,
                                      const std::string& value) {
    Record("SetBannerOption({0}, {1}, {2})", adUnitId, key, value);
    // Called for its side effect: the unit now exists and can be driven. The option itself is only
    // recorded.
    Named(adUnitId, AdFormat::Banner);
}

void FakeAdMediation::SetBannerFill(const std::string& adUnitId, engine::Color c) {
    Record("SetBannerFill({0}, ({1}, {2}, {3}, {4}))", adUnitId, c.r, c.g, c.b, c.a);
    // Registers the unit in the same way; the colour is only recorded.
    Named(adUnitId, AdFormat::Banner);
}

// Visibility is independent of loading, so a banner can be visible while its load is still
// pending.
void FakeAdMediation::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner({0})", adUnitId);
    Named(adUnitId, AdFormat::Banner).visible = true;
}

void FakeAdMediation::HideBanner(const std::string& adUnitId) {
    Record("HideBanner({0})", adUnitId);
    Named(adUnitId, AdFormat::Banner).visible = false;
}

// Works as PlaceBanner does, but a new unit gets the MRec format and so its events go to the MRec
// listeners.
void FakeAdMediation::PlaceRectangle(const std::string& adUnitId, AdPosition position) {
    Record("PlaceRectangle({0}, {1})", adUnitId, ToString(position));
    Unit& u = Named(adUnitId, AdFormat::MRec);
    ++u.loadRequests;
    u.loadPending = true;
}

void FakeAdMediation::ShowRectangle(const std::string& adUnitId) {
    Record("ShowRectangle({0})", adUnitId);
    Named(adUnitId, AdFormat::MRec).visible = true;
}

void FakeAdMediation::HideRectangle(const std::string& adUnitId) {
    Record("HideRectangle({0})", adUnitId);
    // An id not seen before is created here, hidden.
    Named(adUnitId, AdFormat::MRec).visible = false;
}

// Only the flag and the recorded line change; no event is fired.
void FakeAdMediation::OpenDebugScreen() {
    Record("OpenDebugScreen()");
    mediationDebuggerShowing_ = true;
}

}  // namespace platform::ads
