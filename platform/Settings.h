#pragma once
// Secrets and build settings (the ad SDK key, the debug access code) come from the environment
// or from settings.json in the data directory, never from the source. Values are never logged.
#include <filesystem>
#include <map>
#include <string>

namespace platform {

class Settings {
public:
    static constexpr const char* kAdSdkKey = "TL_AD_SDK_KEY";
    static constexpr const char* kDebugAccessCode = "TL_DEBUG_ACCESS_CODE";
    // Ad unit ids that replace the ones the scene sets (another app's units, a test account).
    static constexpr const char* kAdUnitBanner = "TL_AD_UNIT_BANNER";
    static constexpr const char* kAdUnitInterstitial = "TL_AD_UNIT_INTERSTITIAL";
    static constexpr const char* kAdUnitRewarded = "TL_AD_UNIT_REWARDED";
    static constexpr const char* kAdUnitMrec = "TL_AD_UNIT_MREC";
    static constexpr const char* kFileName = "settings.json";

    // Reads settings.json once; a missing file is fine, a malformed one is logged and ignored.
    explicit Settings(const std::filesystem::path& dataDir);

    // The environment variable of that name when set and not empty, else the file's string
    // member of that name, else "".
    std::string Get(const std::string& name) const;
    std::string AdSdkKey() const { return Get(kAdSdkKey); }
    // The configured ad unit id of that name when it is one, else sceneValue. An id goes into
    // every ad event line: one that is not letters, digits, '-', '_', '.' and '/', or is longer
    // than kMaxAdUnitIdLength, is logged by its name and not used.
    std::string AdUnitId(const std::string& name, const std::string& sceneValue) const;
    static bool IsWellFormedAdUnitId(const std::string& id);
    static constexpr size_t kMaxAdUnitIdLength = 128;
    std::string DebugAccessCode() const { return Get(kDebugAccessCode); }

private:
    std::map<std::string, std::string> file_;
};

}  // namespace platform
