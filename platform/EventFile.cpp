#include "platform/EventFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Where the last line ends: the size of the file up to and with its last newline (0 if none).
// The size itself when the file cannot be read.
off_t EndOfLastLine(int fd, off_t size) {
    constexpr off_t kChunk = 4096;
    std::string chunk;
    for (off_t end = size; end > 0;) {
        const off_t begin = end > kChunk ? end - kChunk : 0;
        chunk.resize(static_cast<size_t>(end - begin));
        if (::pread(fd, chunk.data(), chunk.size(), begin) != static_cast<ssize_t>(chunk.size()))
            return size;
        const size_t at = chunk.rfind('\n');
        if (at != std::string::npos) return begin + static_cast<off_t>(at) + 1;
        end = begin;
    }
    return 0;
}

// The whole text or a failure (errno set); a partial write is reported as a failure.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string ToJsonLine(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

EventFile::EventFile(std::filesystem::path path) : path_(std::move(path)) {}

EventFile::~EventFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<EventFile> EventFile::InDataDir(const std::filesystem::path& dataDir) {
    return std::make_shared<EventFile>(dataDir / kFileName);
}

void EventFile::EndTornTail() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size == 0) return;
    const off_t size = st.st_size;
    const off_t lineEnd = EndOfLastLine(fd_, size);
    if (lineEnd == size) return;
    // A write cut short by a kill left a tail without its newline. A whole record only lost the
    // newline and is ended; a partial one is cut, so that the next record starts its own line and
    // every line holds one whole record.
    std::string tail(static_cast<size_t>(size - lineEnd), '\0');
    if (::pread(fd_, tail.data(), tail.size(), lineEnd) != static_cast<ssize_t>(tail.size()))
        return;
    if (nlohmann::ordered_json::accept(tail)) {
        if (WriteAll(fd_, "\n"))
            engine::Log::Warning("The events file {0} ended without a newline; it was added",
                                 path_.string());
        return;
    }
    if (::ftruncate(fd_, lineEnd) == 0)
        engine::Log::Warning("The events file {0} ended in a torn record of {1} bytes; it was cut",
                             path_.string(), tail.size());
}

void EventFile::Failed(const char* what, const char* reason) {
    if (dropped_++ == 0)
        engine::Log::Error(
            "Cannot {0} the events file {1} ({2}); records are dropped until it "
            "can be written again",
            what, path_.string(), reason);
}

bool EventFile::Open() {
    if (fd_ >= 0) return true;
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Never through a link: a planted one would send the records out of the data directory.
    fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        Failed("open", std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        Failed("open", "not a regular file");
        return false;
    }
    EndTornTail();
    return true;
}

bool EventFile::Append(const nlohmann::ordered_json& record) {
    // Tried again at every record: the folder may come back, or the link be taken away.
    if (!Open()) return false;
    struct stat st {};
    const bool sized = ::fstat(fd_, &st) == 0;
    const std::string line = ToJsonLine(record) + '\n';
    if (!sized || !WriteAll(fd_, line)) {
        const std::string reason = std::strerror(errno);
        // What part of the line got in is taken out again, so the file holds whole lines only.
        if (sized && ::ftruncate(fd_, st.st_size) != 0) {
            // The tail stays torn; the next open ends or cuts it.
            ::close(fd_);
            fd_ = -1;
        }
        Failed("write", reason.c_str());
        return false;
    }
    if (dropped_ > 0) {
        engine::Log::Warning("The events file {0} is written again; {1} records were dropped",
                             path_.string(), dropped_);
        dropped_ = 0;
    }
    return true;
}

}  // namespace platform
