/*
 * Gives each enum value a fixed text. The record builders write the progression and flow texts
 * into JSON, so changing one changes the output. The views point at string literals, which live as
 * long as the program.
 */
#include "platform/analytics/AnalyticsTypes.h"

namespace platform::analytics {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Undefined:
            return "Undefined";
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enumerators, such as a cast from 9. Having no default
    // case lets compilers warn when a new enumerator is not handled.
    return "Unknown";
}

std::string_view ToString(ResourceFlow flow) {
    switch (flow) {
        case ResourceFlow::Undefined:
            return "Undefined";
        case ResourceFlow::Source:
            return "Source";
        case ResourceFlow::Sink:
            return "Sink";
    }
    return "Unknown";
}

std::string_view ToString(TrackingAuthorization answer) {
    switch (answer) {
        case TrackingAuthorization::NotDetermined:
            return "NotDetermined";
        case TrackingAuthorization::Restricted:
            return "Restricted";
        case TrackingAuthorization::Denied:
            return "Denied";
        case TrackingAuthorization::Authorized:
            return "Authorized";
    }
    return "Unknown";
}

}  // namespace platform::analytics
