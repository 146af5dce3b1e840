/*
 * Appends each attribution call to the events file as a JSON record; when events_ is null, the
 * call does nothing.
 */
#include "platform/attribution/LocalAttribution.h"

#include "platform/attribution/AttributionRecords.h"

namespace platform::attribution {

void LocalAttribution::LogAdRevenue(const AdRevenue& record) {
    if (events_) events_->Append(records::AdRevenueRecord(record));
}

void LocalAttribution::LogEvent(const std::string& eventName) {
    if (events_) events_->Append(records::Event(eventName));
}

}  // namespace platform::attribution
