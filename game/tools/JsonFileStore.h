#pragma once
// The level editor's file access. Level files are chosen by a level number ("7" or "lvl_7" is
// "lvl_7"); anything else is refused, so a typed name can neither reach outside the levels folder
// nor replace a shipped table in it. Writes replace the file whole and durably. In a device build
// the editor reads and writes nothing.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace Vex::Level::Generator {

class JsonFileStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonFileStore {
public:
    static constexpr size_t kMaxNameLength = 64;

    // The file stem for a typed level number ("7" and "lvl_7" give "lvl_7"), or nothing for
    // anything else.
    static std::optional<std::string> LevelFileName(std::string_view nameOrNumber);

    // Points the editor at another levels folder (an empty path: the default) and, if given,
    // another device-build switch, for as long as it lives; then puts back what it found.
    class Override {
    public:
        explicit Override(std::filesystem::path levels);
        Override(std::filesystem::path levels, bool deviceBuild);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::filesystem::path previousLevels_;
        bool previousDeviceBuild_;
    };

    // Where level files go: an override's folder, else the folder the game reads its levels
    // from (the resource root, which honours TL_RESOURCES_DIR).
    static std::filesystem::path LevelsDirectory();
    // The application's data folder: the folder holding the shipped "Resources".
    static std::filesystem::path DataPath();

    static bool deviceBuild() { return deviceBuild_; }

    // The level file of that name, or nothing (always nothing in a device build). A refused
    // name, a missing file or text that is not a T is logged.
    template <engine::json::Record T>
    static std::optional<T> Open(std::string_view nameOrNumber) {
        std::optional<std::string> text = ReadLevel(nameOrNumber);
        if (!text) return std::nullopt;
        engine::json::Result<T> result = engine::json::Deserialize<T>(*text);
        if (!result) {
            engine::Log::Error("JsonFileStore: cannot read the level file: {0}", result.error);
            return std::nullopt;
        }
        return std::move(result.value);
    }

    // Writes the record as a level file; false when nothing was written (always so in a device
    // build).
    template <engine::json::Record T>
    static bool Store(const T& data, std::string_view nameOrNumber) {
        if (deviceBuild_) return false;
        return WriteLevel(nameOrNumber, engine::json::Serialize(data));
    }

    // Reads DataPath()/path. Throws JsonFileStoreError "the file is not found." when there is no
    // such file (or the path would leave the data folder), engine::json::JsonError when its text
    // is not a T.
    template <engine::json::Record T>
    static T LoadFromDataPath(const std::string& path) {
        return engine::json::DeserializeOrThrow<T>(ReadDataFile(path));
    }

private:
    static std::optional<std::filesystem::path> LevelFile(std::string_view nameOrNumber);
    static std::optional<std::string> ReadLevel(std::string_view nameOrNumber);
    static bool WriteLevel(std::string_view nameOrNumber, const std::string& text);
    static std::string ReadDataFile(const std::string& path);

#ifdef TL_DEVICE_BUILD
    static inline bool deviceBuild_ = true;
#else
    static inline bool deviceBuild_ = false;
#endif
};

}  // namespace Vex::Level::Generator
