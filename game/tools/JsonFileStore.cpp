#include "game/tools/JsonFileStore.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "BuildPaths.h"
#include "engine/core/Format.h"
#include "engine/io/DataDir.h"
#include "engine/resources/Resources.h"

namespace Vex::Level::Generator {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLevelNumber = 99999;

fs::path& ConfiguredLevelsDirectory() {
    static fs::path dir;
    return dir;
}

fs::path& ConfiguredDataDir() {
    static fs::path dir;
    return dir;
}

bool IsNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c == '-';
}

bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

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
    if (IsDigits(input)) {
        int number = 0;
        auto [end, ec] = std::from_chars(input.data(), input.data() + input.size(), number);
        if (ec != std::errc() || end != input.data() + input.size()) return std::nullopt;
        if (number < 1 || number > kMaxLevelNumber) return std::nullopt;
        return engine::Format("lvl_{0}", number);
    }
    // A leading '-' could read as an option to a tool that later handles the file.
    if (!IsNameChar(input.front()) || input.front() == '-') return std::nullopt;
    for (char c : input)
        if (!IsNameChar(c)) return std::nullopt;
    return std::string(input);
}

void JsonFileStore::SetLevelsDirectory(fs::path dir) {
    ConfiguredLevelsDirectory() = std::move(dir);
}

fs::path JsonFileStore::LevelsDirectory() {
    if (!ConfiguredLevelsDirectory().empty()) return ConfiguredLevelsDirectory();
    const fs::path sourceTree = fs::path(TL_SOURCE_DIR) / "assets" / "Resources";
    std::error_code ec;
    if (fs::is_directory(sourceTree, ec)) return sourceTree;
    const fs::path& dataDir = ConfiguredDataDir();
    return (dataDir.empty() ? engine::DefaultDataDir() : dataDir) / "levels";
}

void JsonFileStore::UseDataDir(fs::path dataDir) {
    ConfiguredDataDir() = std::move(dataDir);
}

fs::path JsonFileStore::DataPath() {
    return fs::path(engine::Resources::Root()).parent_path();
}

std::optional<fs::path> JsonFileStore::LevelFile(std::string_view nameOrNumber) {
    std::optional<std::string> stem = LevelFileName(nameOrNumber);
    if (!stem) {
        engine::Log::Error(
            "JsonFileStore: refused a level name that is not a level number or "
            "a plain name");
        return std::nullopt;
    }
    return LevelsDirectory() / (*stem + ".json");
}

std::optional<std::string> JsonFileStore::ReadLevel(std::string_view nameOrNumber) {
    if (deviceBuild_) return std::nullopt;
    std::optional<fs::path> file = LevelFile(nameOrNumber);
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadWhole(*file);
    if (!text) engine::Log::Error("JsonFileStore: no level file {0}", file->string());
    return text;
}

bool JsonFileStore::WriteLevel(std::string_view nameOrNumber, const std::string& text) {
    std::optional<fs::path> file = LevelFile(nameOrNumber);
    if (!file) return false;
    if (!engine::EnsureDir(file->parent_path())) {
        engine::Log::Error("JsonFileStore: cannot create {0}", file->parent_path().string());
        return false;
    }
    // Written beside the target and renamed over it, so a failed write never leaves half a level.
    fs::path temp = *file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            engine::Log::Error("JsonFileStore: cannot write {0}", file->string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, *file, ec);
    if (ec) {
        fs::remove(temp, ec);
        engine::Log::Error("JsonFileStore: cannot write {0}", file->string());
        return false;
    }
    return true;
}

std::string JsonFileStore::ReadDataFile(const std::string& path) {
    if (!engine::Resources::IsValidPath(path)) throw JsonFileStoreError("the file is not found.");
    std::optional<std::string> text = ReadWhole(DataPath() / path);
    if (!text) throw JsonFileStoreError("the file is not found.");
    return *text;
}

}  // namespace Vex::Level::Generator
