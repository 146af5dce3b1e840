#pragma once
// Plain values the ad-mediation SDK hands to its callers.
#include <string>
#include <string_view>

namespace platform::ads {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

enum class ErrorCode {
    Unspecified,
    NoFill,
    NoNetwork,
    NetworkTimeout,
    InvalidAdUnitId,
    NotInitialized,
    AdNotReady,
    AlreadyShowing,
    DisplayFailed,
    InternalError,
};

enum class ConsentRule { Undetermined = 0, Applies = 1, DoesNotApply = 2 };

// The nine screen positions of a banner or medium rectangle.
enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

std::string_view ToString(AdFormat format);
std::string_view ToString(ErrorCode code);
std::string_view ToString(ConsentRule state);
std::string_view ToString(AdPosition position);

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;            // USD for this impression
    std::string revenuePrecision;  // how sure the network is of the figure
};

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

struct SdkConfiguration {
    ConsentRule consentDialogState = ConsentRule::Undetermined;
};

}  // namespace platform::ads
