#pragma once
// The events file shared by analytics and attribution: one JSON object per line, appended and
// flushed as each record arrives so a crash loses nothing already sent.
#include <cstddef>
#include <filesystem>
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
    ~EventFile();
    static std::shared_ptr<EventFile> InDataDir(const std::filesystem::path& dataDir);

    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    // The file and its directory are made on the first append; a torn last line of an existing
    // file is ended or cut then (logged). The file is never reached through a symbolic link. A
    // record that cannot be written whole (a full disk) is dropped whole, never left as half a
    // line; the first failure is logged, and writing goes on with the next record that fits.
    bool Append(const nlohmann::ordered_json& record);
    const std::filesystem::path& Path() const { return path_; }

private:
    bool Open();
    // Ends or cuts a last line left without its newline by a write cut short (a kill).
    void EndTornTail();
    void Failed(const char* what, const char* reason);

    std::filesystem::path path_;
    int fd_ = -1;
    // Records dropped since the last one written; the failure is logged when this leaves 0.
    std::size_t dropped_ = 0;
};

}  // namespace platform
