#pragma once
// What the fake analytics and attribution services record: one timeline, so a test sees the
// order in which both were told things. Records have the form the local services write.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

class EventTimeline {
public:
    void Record(nlohmann::ordered_json record) { records_.push_back(std::move(record)); }
    const std::vector<nlohmann::ordered_json>& Records() const { return records_; }
    std::vector<std::string> Lines() const;  // each record as its JSON line
    void Clear() { records_.clear(); }

private:
    std::vector<nlohmann::ordered_json> records_;
};

}  // namespace platform
