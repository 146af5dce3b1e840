/*
 * Turns the ad enums into the names of their enumerators, for logs, event records and recorded
 * calls. The results are views of string literals, so they stay valid for the whole run and need
 * no copy. The switches have no default label, which lets a compiler that checks enum switches
 * point out an enumerator added without a name.
 */
#include "platform/ads/AdTypes.h"

namespace platform::ads {

// This text becomes adFormat in the analytics record, so changing a spelling changes the reported
// data.
std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MRec:
            return "MRec";
    }
    // Reached for a value outside the enumerators, such as static_cast<AdFormat>(9); without it
    // the function would end without returning a value.
    return "Unknown";
}

std::string_view ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified:
            return "Unspecified";
        case ErrorCode::NoFill:
            return "NoFill";
        case ErrorCode::NoNetwork:
            return "NoNetwork";
        case ErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case ErrorCode::InvalidAdUnitId:
            return "InvalidAdUnitId";
        case ErrorCode::NotInitialized:
            return "NotInitialized";
        case ErrorCode::AdNotReady:
            return "AdNotReady";
        case ErrorCode::AlreadyShowing:
            return "AlreadyShowing";
        case ErrorCode::DisplayFailed:
            return "DisplayFailed";
        case ErrorCode::InternalError:
            return "InternalError";
    }
    // Differs from "Unspecified", which is a real code and the default of ErrorInfo.
    return "Unknown";
}

std::string_view ToString(ConsentRule state) {
    switch (state) {
        case ConsentRule::Undetermined:
            return "Undetermined";
        case ConsentRule::Applies:
            return "Applies";
        case ConsentRule::DoesNotApply:
            return "DoesNotApply";
    }
    // A cast from 3 ends here, while 0 is the named state Undetermined.
    return "Unknown";
}

// The name appears in the recorded PlaceBanner and PlaceRectangle calls, so comparisons with those
// lines depend on the spelling.
std::string_view ToString(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopCenter:
            return "TopCenter";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::Centered:
            return "Centered";
        case AdPosition::CenterLeft:
            return "CenterLeft";
        case AdPosition::CenterRight:
            return "CenterRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomCenter:
            return "BottomCenter";
        case AdPosition::BottomRight:
            return "BottomRight";
    }
    return "Unknown";
}

}  // namespace platform::ads
