#pragma once
// Records attribution calls on a timeline, usually the one the fake analytics service writes.
#include <memory>

#include "platform/EventTimeline.h"
#include "platform/attribution/IAttribution.h"

namespace platform::attribution {

class FakeAttribution final : public IAttribution {
public:
    explicit FakeAttribution(
        std::shared_ptr<EventTimeline> timeline = std::make_shared<EventTimeline>());

    const EventTimeline& Timeline() const { return *timeline_; }

    void LogAdRevenue(const AdRevenue& record) override;
    void LogEvent(const std::string& eventName) override;

private:
    std::shared_ptr<EventTimeline> timeline_;
};

}  // namespace platform::attribution
