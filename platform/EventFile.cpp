#include "platform/EventFile.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Where the last line ends: the size of the file up to and with its last newline (0 if none).
std::uintmax_t EndOfLastLine(std::ifstream& in, std::uintmax_t size) {
    constexpr std::uintmax_t kChunk = 4096;
    std::string chunk;
    for (std::uintmax_t end = size; end > 0;) {
        const std::uintmax_t begin = end > kChunk ? end - kChunk : 0;
        chunk.resize(static_cast<size_t>(end - begin));
        in.seekg(static_cast<std::streamoff>(begin));
        if (!in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) return size;
        const size_t at = chunk.rfind('\n');
        if (at != std::string::npos) return begin + at + 1;
        end = begin;
    }
    return 0;
}

}  // namespace

std::string ToJsonLine(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

EventFile::EventFile(std::filesystem::path path) : path_(std::move(path)) {}

std::shared_ptr<EventFile> EventFile::InDataDir(const std::filesystem::path& dataDir) {
    return std::make_shared<EventFile>(dataDir / kFileName);
}

void EventFile::EndTornTail() {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    if (ec || size == 0) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    const std::uintmax_t lineEnd = EndOfLastLine(in, size);
    if (lineEnd == size) return;
    // A write cut short (a full disk, a kill) left a tail without its newline. A whole record
    // only lost the newline and is ended; a partial one is cut, so that the next record starts
    // its own line and every line holds one whole record.
    std::string tail(static_cast<size_t>(size - lineEnd), '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(lineEnd));
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    in.close();
    if (nlohmann::ordered_json::accept(tail)) {
        std::ofstream(path_, std::ios::app | std::ios::binary) << '\n';
        engine::Log::Warning("The events file {0} ended without a newline; it was added",
                             path_.string());
        return;
    }
    std::filesystem::resize_file(path_, lineEnd, ec);
    engine::Log::Warning("The events file {0} ended in a torn record of {1} bytes; it was cut",
                         path_.string(), tail.size());
}

bool EventFile::Open() {
    if (out_.is_open()) return true;
    if (failed_) return false;
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    EndTornTail();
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
