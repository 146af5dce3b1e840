#include "platform/EventFile.h"

#include <system_error>

#include "engine/core/Log.h"

namespace platform {

std::string ToJsonLine(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

EventFile::EventFile(std::filesystem::path path) : path_(std::move(path)) {}

std::shared_ptr<EventFile> EventFile::InDataDir(const std::filesystem::path& dataDir) {
    return std::make_shared<EventFile>(dataDir / kFileName);
}

bool EventFile::Open() {
    if (out_.is_open()) return true;
    if (failed_) return false;
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) {
        failed_ = true;
        engine::Log::Error("Cannot open the events file {0}", path_.string());
        return false;
    }
    return true;
}

bool EventFile::Append(const nlohmann::ordered_json& record) {
    if (!Open()) return false;
    out_ << ToJsonLine(record) << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        out_.close();
        engine::Log::Error("Cannot write the events file {0}", path_.string());
        return false;
    }
    return true;
}

}  // namespace platform
