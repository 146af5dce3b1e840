#pragma once
// The JSON form of each attribution call, shared by the local service and the fake.
#include <nlohmann/json.hpp>

#include "platform/attribution/IAttribution.h"

namespace platform::attribution::records {

nlohmann::ordered_json AdRevenueRecord(const AdRevenue& record);
nlohmann::ordered_json Event(const std::string& eventName);

}  // namespace platform::attribution::records
