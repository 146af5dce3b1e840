#pragma once
// One running game per data directory. A phone runs the game once; here a second copy on the same
// directory would find the save busy and append a fresh player's events to the shared events
// file. The lock is the kernel's lock on a file in the directory: it goes with the process that
// held it, so a copy that was killed leaves nothing behind that blocks the next start.
#include <filesystem>
#include <string>

namespace app {

class InstanceLock {
public:
    static constexpr const char* kFileName = "tiny-legions.lock";

    enum class State {
        Held,         // this process is the one running on the directory
        Busy,         // another process holds it
        Unavailable,  // the lock file cannot be made (a read-only directory): nothing to guard
    };

    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Why the lock file could not be used, for an Unavailable lock.
    const std::string& reason() const { return reason_; }

    // The words a second copy says before it exits.
    static std::string BusyMessage(const std::filesystem::path& dataDir);

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace app
