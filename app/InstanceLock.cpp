/*
 * Takes a non-blocking exclusive flock on a file in the data directory and keeps it through the
 * open descriptor for the object's lifetime, sorting the outcome into held, busy or unavailable.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

InstanceLock::InstanceLock(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    // Never followed through a link: the lock stays a file of this directory.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    // A signal can end flock with EINTR, which says nothing about the lock, so the call is
    // repeated.
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        return;
    }
    // errno is read before close, which may overwrite it.
    state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    if (state_ == State::Unavailable) reason_ = std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string InstanceLock::BusyMessage(const std::filesystem::path& dataDir) {
    return "Tiny Legions is already running with the data directory " + dataDir.string() +
           ".\nClose that game first, or start this one with another --data-dir.";
}

}  // namespace app
