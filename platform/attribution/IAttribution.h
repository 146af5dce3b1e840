/*
 * Declares the attribution interface and the ad revenue record passed through it, which the
 * implementations turn into JSON.
 */
#pragma once
// The install-attribution service: ad revenue records and custom events by name.
#include <string>

namespace platform::attribution {

struct AdRevenue {
    std::string mediationPlatform;
    std::string currency;
    // An infinite or NaN amount is accepted here and written as null.
    double revenue = 0;
    std::string adUnitId;
    std::string adType;
    std::string revenuePrecision;
    std::string mediationNetwork;
    std::string placement;
};

class IAttribution {
public:
    IAttribution() = default;
    IAttribution(const IAttribution&) = delete;
    IAttribution& operator=(const IAttribution&) = delete;
    // Virtual, so an implementation can be destroyed through an IAttribution pointer.
    virtual ~IAttribution() = default;

    virtual void LogAdRevenue(const AdRevenue& record) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
};

}  // namespace platform::attribution
