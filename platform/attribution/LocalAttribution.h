#pragma once
// Attribution for the running game: appends to the events file that analytics writes too.
#include <memory>

#include "platform/EventFile.h"
#include "platform/attribution/IAttribution.h"

namespace platform::attribution {

class LocalAttribution final : public IAttribution {
public:
    explicit LocalAttribution(std::shared_ptr<EventFile> events) : events_(std::move(events)) {}

    void LogAdRevenue(const AdRevenue& record) override;
    void LogEvent(const std::string& eventName) override;

private:
    std::shared_ptr<EventFile> events_;
};

}  // namespace platform::attribution
