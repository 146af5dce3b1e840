/*
 * Maps a level number to a file and moves text between that file and the editor's records.
 * LevelFile is the common gate: reads and writes of levels both pass through LevelFileName there
 * before a path is built. The folder comes from an Override when one is set, otherwise from the
 * resource root. ReadDataFile is a separate route for paths under the data folder and reports
 * failure by throwing, where the level route logs and returns nothing or false.
 */
#include "game/tools/JsonFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/io/DataDir.h"
#include "engine/resources/Resources.h"

namespace Vex::Level::Generator {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLevelNumber = 99999;

// Holds the folder set by an Override; an empty path means the default. Being a function-local
// static, it is built on first use, whatever the start-up order of other statics.
fs::path& ConfiguredLevelsDirectory() {
    static fs::path dir;
    return dir;
}

constexpr std::string_view kLevelPrefix = "lvl_";

bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Gives the file's bytes unchanged, or nothing when it is not a regular file or cannot be read. An
// empty file gives an empty string, which callers can tell apart from a failure.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

std::optional<std::string> JsonFileStore::LevelFileName(std::string_view input) {
    if (input.empty() || input.size() > kMaxNameLength) return std::nullopt;
    // Only level files: any other name could replace a shipped table beside them.
    if (input.substr(0, kLevelPrefix.size()) == kLevelPrefix)
        input.remove_prefix(kLevelPrefix.size());
    if (!IsDigits(input)) return std::nullopt;
    int number = 0;
    auto [end, ec] = std::from_chars(input.data(), input.data() + input.size(), number);
    // A run of digits too long for an int passes IsDigits but fails here with a range error.
    if (ec != std::errc() || end != input.data() + input.size()) return std::nullopt;
    if (number < 1 || number > kMaxLevelNumber) return std::nullopt;
    // The name is built from the number, not the typed text, so "007" and "lvl_7" both give
    // "lvl_7" and one level cannot end up in two files.
    return engine::Format("lvl_{0}", number);
}

JsonFileStore::Override::Override(fs::path levels)
    : previousLevels_(ConfiguredLevelsDirectory()), previousDeviceBuild_(deviceBuild_) {
    ConfiguredLevelsDirectory() = std::move(levels);
}

// The delegated constructor finishes first, so the old device-build switch is already saved when
// this body replaces it.
JsonFileStore::Override::Override(fs::path levels, bool deviceBuild) : Override(std::move(levels)) {
    deviceBuild_ = deviceBuild;
}

JsonFileStore::Override::~Override() {
    ConfiguredLevelsDirectory() = std::move(previousLevels_);
    deviceBuild_ = previousDeviceBuild_;
}

fs::path JsonFileStore::LevelsDirectory() {
    if (!ConfiguredLevelsDirectory().empty()) return ConfiguredLevelsDirectory();
    return fs::path(engine::Resources::Root());
}

fs::path JsonFileStore::DataPath() {
    return fs::path(engine::Resources::Root()).parent_path();
}

std::optional<fs::path> JsonFileStore::LevelFile(std::string_view nameOrNumber) {
    std::optional<std::string> stem = LevelFileName(nameOrNumber);
    if (!stem) {
        engine::Log::Error(
            "JsonFileStore: refused a name that is not a level number or lvl_ and a number");
        return std::nullopt;
    }
    return LevelsDirectory() / (*stem + ".json");
}

std::optional<std::string> JsonFileStore::ReadLevel(std::string_view nameOrNumber) {
    // Checked before the name, so a device build returns without logging an error.
    if (deviceBuild_) return std::nullopt;
    std::optional<fs::path> file = LevelFile(nameOrNumber);
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadWhole(*file);
    if (!text) engine::Log::Error("JsonFileStore: no level file {0}", file->string());
    return text;
}

namespace {

// A write may take fewer bytes than asked, so this loops from where the last one stopped. A call
// interrupted by a signal is repeated; any other failure, or no progress, gives false.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The mode the shipped files have, as any file the user makes: read by all, written by the owner,
// less what the umask takes away. mkostemp makes its file private.
mode_t ShippedFileMode() {
    // The umask can be read only by setting it, so the next call puts the old value back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644; with 077 it gives 0600.
    return 0644 & ~mask;
}

// Syncing a file does not make its directory entry durable; the rename needs the folder itself
// synced.
bool SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool JsonFileStore::WriteLevel(std::string_view nameOrNumber, const std::string& text) {
    std::optional<fs::path> file = LevelFile(nameOrNumber);
    if (!file) return false;
    const fs::path dir = file->parent_path();
    if (!engine::EnsureDir(dir)) {
        engine::Log::Error("JsonFileStore: cannot create {0}", dir.string());
        return false;
    }
    // A new file of a unique name beside the target (created exclusively, so nothing planted
    // under that name is followed), synced, then renamed over the target and the folder synced:
    // the level on disk is the old one or the new one whole, even after a power cut.
    std::string temp = dir.string();
    temp.append("/.").append(file->filename().string()).append(".XXXXXX");
    // Replaces the X characters inside temp, so from here on temp holds the real name that the
    // rename and the clean-up use.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        engine::Log::Error("JsonFileStore: cannot write {0}", file->string());
        return false;
    }
    const bool written =
        ::fchmod(fd, ShippedFileMode()) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Closed whether or not the write succeeded, so the descriptor does not leak; a failed close
    // also counts as a failed write.
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    // The rename is tried only after a complete write and close, so a partial file cannot replace
    // the old level. The comma expression runs it and then tests ec.
    if (!written || !closed || (fs::rename(temp, *file, ec), ec)) {
        fs::remove(temp, ec);
        engine::Log::Error("JsonFileStore: cannot write {0}", file->string());
        return false;
    }
    // The new file is already in place here, so a failed folder sync is a warning and the result
    // stays true.
    if (!SyncDirectory(dir))
        engine::Log::Warning("JsonFileStore: {0} is written but its folder is not synced",
                             file->string());
    return true;
}

std::string JsonFileStore::ReadDataFile(const std::string& path) {
    // A refused path and an unreadable file raise the same error, so callers handle one case.
    if (!engine::Resources::IsValidPath(path)) throw JsonFileStoreError("the file is not found.");
    std::optional<std::string> text = ReadWhole(DataPath() / path);
    if (!text) throw JsonFileStoreError("the file is not found.");
    return *text;
}

}  // namespace Vex::Level::Generator
