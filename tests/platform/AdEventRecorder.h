/*
 * Turns ad callbacks into plain text lines, so a test can compare a whole sequence at once. The
 * constructor hooks the SDK-wide events itself and has Watch hook the events of each ad format
 * under that format's name. The handlers all write through Push into one list, which keeps the
 * order across formats too.
 */
#pragma once
// Subscribes to every callback of an ad SDK and writes each as one line, in order.
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "platform/ads/IAdMediation.h"

namespace platform_test {

// The handlers hold this and are not removed again, so a recorder must stay alive and in place for
// as long as the SDK can raise events.
class AdEventRecorder {
public:
    explicit AdEventRecorder(platform::ads::IAdMediation& sdk) {
        using namespace platform::ads;
        sdk.onSdkInitialized.Add([this](const SdkConfiguration& c) {
            Push("initialized({0})", ToString(c.consentDialogState));
        });
        sdk.onConsentDialogDismissed.Add([this] { Push("consentDismissed"); });
        sdk.onAdRevenuePaid.Add([this](const AdInfo& i) { Push("revenuePaid({0})", i.adUnitId); });
        Watch("interstitial", sdk.interstitial);
        Watch("rewarded", sdk.rewarded);
        Watch("banner", sdk.banner);
        Watch("mrec", sdk.mrec);
    }

    std::vector<std::string> lines;
    // Set by loaded and displayed callbacks only; the other events leave the earlier value
    // standing.
    platform::ads::AdInfo lastInfo;

private:
    template <class... A>
    void Push(std::string_view fmt, const A&... args) {
        lines.push_back(engine::Format(fmt, args...));
    }

    void Watch(const std::string& name, platform::ads::AdEvents& e) {
        using namespace platform::ads;
        // The name is captured by copy because the string passed to Watch is a temporary that is
        // gone before the first event. A load of "ban" then gives "banner.loaded(ban)".
        e.onLoaded.Add([this, name](const AdInfo& i) {
            lastInfo = i;
            Push("{0}.loaded({1})", name, i.adUnitId);
        });
        e.onLoadFailed.Add([this, name](const std::string& id, const ErrorInfo& err) {
            Push("{0}.loadFailed({1}, {2})", name, id, ToString(err.code));
        });
        e.onDisplayed.Add([this, name](const AdInfo& i) {
            lastInfo = i;
            Push("{0}.displayed({1})", name, i.adUnitId);
        });
        e.onDisplayFailed.Add([this, name](const AdInfo& i, const ErrorInfo& err) {
            Push("{0}.displayFailed({1}, {2})", name, i.adUnitId, ToString(err.code));
        });
        e.onClicked.Add(
            [this, name](const AdInfo& i) { Push("{0}.clicked({1})", name, i.adUnitId); });
        e.onHidden.Add(
            [this, name](const AdInfo& i) { Push("{0}.hidden({1})", name, i.adUnitId); });
        e.onReceivedReward.Add([this, name](const AdInfo& i, const Reward& r) {
            Push("{0}.reward({1}, {2} {3})", name, i.adUnitId, r.label, r.amount);
        });
    }
};

}  // namespace platform_test
