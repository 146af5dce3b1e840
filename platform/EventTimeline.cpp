/*
 * Renders the recorded events in order with the same ToJsonLine that EventFile writes with, but
 * without the newline.
 */
#include "platform/EventTimeline.h"

#include "platform/EventFile.h"

namespace platform {

std::vector<std::string> EventTimeline::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(records_.size());
    for (const auto& r : records_) lines.push_back(ToJsonLine(r));
    return lines;
}

}  // namespace platform
