#pragma once
// The events file shared by analytics and attribution: one JSON object per line, appended and
// flushed as each record arrives so a crash loses nothing already sent.
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// Compact form; text that is not UTF-8 is replaced rather than thrown on.
std::string ToJsonLine(const nlohmann::ordered_json& record);

class EventFile {
public:
    static constexpr const char* kFileName = "events.jsonl";

    explicit EventFile(std::filesystem::path path);
    static std::shared_ptr<EventFile> InDataDir(const std::filesystem::path& dataDir);

    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    // The file and its directory are made on the first append; a torn last line of an existing
    // file is ended or cut then (logged). An unwritable file is logged once as an error; records
    // are dropped from then on.
    bool Append(const nlohmann::ordered_json& record);
    const std::filesystem::path& Path() const { return path_; }

private:
    bool Open();
    // Ends or cuts a last line left without its newline by a write cut short.
    void EndTornTail();

    std::filesystem::path path_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace platform
