/*
 * Chooses the data directory from the environment and creates directories on request, reporting
 * failure by return value.
 */
#include "engine/io/DataDir.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, so the next fallback is tried.
    return v && *v ? v : nullptr;
}
}  // namespace

std::filesystem::path DefaultDataDir() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tiny-legions";
    if (const char* home = Env("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "tiny-legions";
    return std::filesystem::path(".") / "tiny-legions-data";
}

bool EnsureDir(const std::filesystem::path& dir) {
    if (dir.empty()) return true;  // the current directory
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Decides the result because create_directories also returns false for a directory that
    // already exists.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
