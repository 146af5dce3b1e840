/*
 * Records each attribution call as JSON. On a timeline shared with FakeAnalytics, the calls of
 * both services stand in one sequence.
 */
#include "platform/attribution/FakeAttribution.h"

#include "platform/attribution/AttributionRecords.h"

namespace platform::attribution {

// A null timeline is replaced, so the methods below need no check.
FakeAttribution::FakeAttribution(std::shared_ptr<EventTimeline> timeline)
    : timeline_(timeline ? std::move(timeline) : std::make_shared<EventTimeline>()) {}

void FakeAttribution::LogAdRevenue(const AdRevenue& record) {
    timeline_->Record(records::AdRevenueRecord(record));
}

void FakeAttribution::LogEvent(const std::string& eventName) {
    timeline_->Record(records::Event(eventName));
}

}  // namespace platform::attribution
