/*
 * Turns the analytics SDK's text values into typed fields and passes the ad switches on to the ads
 * controller. The constructor subscribes to the update event, and each update reads the keys one
 * by one through Read and CastVale. A text that does not convert ends the update as a
 * RemoteCastError, before the ads controller is told anything. The getters return the fields
 * directly, so a reader sees whatever the last update managed to store.
 */
#include "game/services/GameAnalyticRemoteConfig.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/services/AdsController.h"
#include "game/services/RemoteConfigReflection.h"
#include "game/services/Services.h"
#include "platform/analytics/IAnalytics.h"

namespace Vex::Analytic::RemoteConfig {

namespace {

bool IsSpace(char c) {
    // The cast is needed because std::isspace is undefined for a negative argument other than EOF,
    // and a char above 127 can be negative.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The result is a view into the caller's text, which must outlive it. Text of white space alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Only the first argument is lowered, so the second must already be lower case: "TRUE" against
// "true" matches, "true" against "TRUE" does not.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// A remote value can be of any length; the log quotes only its start.
std::string Quoted(const std::string& value) {
    constexpr size_t kQuotedLength = 64;
    if (value.size() <= kQuotedLength) return "\"" + value + "\"";
    return engine::Format("\"{0}...\" ({1} bytes)", value.substr(0, kQuotedLength), value.size());
}

}  // namespace

RemoteCastError::RemoteCastError(const std::string& detail)
    : std::runtime_error(engine::Format("Can not cast string to int \n Detail: {0}", detail)) {}

template <>
int GameAnalyticRemoteConfig::CastVale<int>(const std::string& value) {
    // " -42 " is trimmed to "-42", loses its sign and is parsed as 42, then negated. An empty
    // text, "-", "--5" and "4.5" all fail the digit test.
    std::string_view digits = Trimmed(value);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // from_chars takes no '+' and would take a second sign; digits alone are checked here.
    bool allDigits = !digits.empty();
    for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
    if (!allDigits)
        throw std::invalid_argument(engine::Format("{0} is not a whole number", Quoted(value)));
    // The wider type has room for 2147483648, the magnitude of the lowest 32-bit value, so
    // "-2147483648" passes while "2147483648" throws. A number too long even for this type makes
    // from_chars report an error and ends in the same throw.
    long long magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const long long signedValue = negative ? -magnitude : magnitude;
    if (error != std::errc() || end != digits.data() + digits.size() || signedValue < INT32_MIN ||
        signedValue > INT32_MAX)
        throw std::out_of_range(
            engine::Format("{0} is outside the range of a 32-bit integer", Quoted(value)));
    return int(signedValue);
}

template <>
bool GameAnalyticRemoteConfig::CastVale<bool>(const std::string& value) {
    const std::string_view word = Trimmed(value);
    if (EqualsIgnoreCase(word, "true")) return true;
    if (EqualsIgnoreCase(word, "false")) return false;
    throw std::invalid_argument(engine::Format("{0} is not true or false", Quoted(value)));
}

GameAnalyticRemoteConfig::GameAnalyticRemoteConfig() : analytics_(Services::Analytics()) {
    if (analytics_)
        updated_ =
            analytics_->onRemoteConfigUpdated.Add([this] { MyOnRemoteConfigsUpdateFunction(); });
}

GameAnalyticRemoteConfig::~GameAnalyticRemoteConfig() {
    // The listener captures this, so one left registered would call into a destroyed object. The
    // shared pointer keeps the SDK alive until this point.
    if (analytics_) analytics_->onRemoteConfigUpdated.Remove(updated_);
}

template <class T>
T GameAnalyticRemoteConfig::Read(const std::string& key, const std::string& defaultValue) const {
    // There is no null test here: the update handler that calls this returns early when analytics_
    // is null.
    const std::string text = analytics_->RemoteValue(key, defaultValue);
    try {
        return CastVale<T>(text);
    } catch (const std::exception& e) {
        // Gathers the invalid-text and out-of-range exceptions into the one type that the update
        // handler catches.
        throw RemoteCastError(e.what());
    }
}

void GameAnalyticRemoteConfig::MyOnRemoteConfigsUpdateFunction() {
    if (!analytics_) return;
    try {
        // Each value is stored before the next is read, so a bad value keeps the ones before it.
        _numFlyAds = Read<int>("c_fly_ads", "5");
        _interEnd1 = Read<int>("inter_end_1", "3");
        _interEnd2 = Read<int>("inter_end_2", "5");
        _numToShowInterAtPause = Read<int>("inter_pause", "3");
        _themeGame = Read<int>("theme_game", "0");
        _isCharAds = Read<bool>("fly_ads", "false");
        focusAd = Read<bool>("focus_ad", "false");
        isAdOn = Read<bool>("turn_on_ads", "false");
        numToShowReview = Read<int>("show_review", "5");
    } catch (const RemoteCastError& e) {
        engine::Log::Error("{0}", e.what());
        return;
    }

    // Reached only when all nine reads succeeded, so the ads controller acts on a complete update.
    if (auto* ads = Vex::Ad::AdsController::Instance()) {
        if (isAdOn) {
            ads->SetFocusAd(focusAd);
            ads->ShowBanner();
        } else {
            ads->SetIsNoAd(true);
        }
    } else {
        engine::Log::Warning("Remote configuration: no ads controller to tell");
    }
    engine::Log::Info("Is Ad On {0}, focus ad: {1}", isAdOn, focusAd);
}

std::vector<RemoteConfigEntry> GameAnalyticRemoteConfig::UnitTest() const {
    std::vector<RemoteConfigEntry> entries;
    // Names and texts both come from the reflection helper, so this function keeps no list of
    // properties of its own.
    for (const auto& property : RemoteConfigReflection::GetPublicProperties(*this))
        entries.push_back(
            {property.name, RemoteConfigReflection::GetPropertyText(*this, property)});
    return entries;
}

}  // namespace Vex::Analytic::RemoteConfig
