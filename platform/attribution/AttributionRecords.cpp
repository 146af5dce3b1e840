/*
 * Builds the JSON records of attribution calls. Their "source" member tells them apart from
 * analytics records in a shared file or timeline.
 */
#include "platform/attribution/AttributionRecords.h"

#include <cmath>

namespace platform::attribution::records {

using Json = nlohmann::ordered_json;

Json AdRevenueRecord(const AdRevenue& r) {
    Json j{{"source", "attribution"}, {"type", "ad_revenue"}};
    j["mediation_platform"] = r.mediationPlatform;
    j["currency"] = r.currency;
    // JSON has no infinity or NaN, so those become null; a revenue of 0 stays a number.
    j["revenue"] = std::isfinite(r.revenue) ? Json(r.revenue) : Json(nullptr);
    j["ad_unit_id"] = r.adUnitId;
    j["ad_type"] = r.adType;
    j["precision"] = r.revenuePrecision;
    j["network"] = r.mediationNetwork;
    j["placement"] = r.placement;
    return j;
}

Json Event(const std::string& eventName) {
    return Json{{"source", "attribution"}, {"type", "event"}, {"name", eventName}};
}

}  // namespace platform::attribution::records
