/*
 * Loads the string members of the settings file into a map once, at construction, and answers
 * lookups from the environment first and the map second. The environment is read at each Get,
 * while a later change to the file is not seen. AdUnitId adds a format check and a fallback to the
 * scene's id.
 */
#include "platform/Settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

Settings::Settings(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / kFileName;
    std::error_code ec;
    // With the error code this does not throw; a path that cannot be examined counts as having no
    // file.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, which fails to parse and is reported
    // below.
    if (in.is_open()) text << in.rdbuf();
    // The parser's own message quotes the text near the fault, which may be a secret: only the
    // file is named.
    auto doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Settings file {0} is not a JSON object; ignored", path.string());
        return;
    }
    for (const auto& [name, value] : doc.items()) {
        if (value.is_string()) {
            file_[name] = value.get<std::string>();
        } else {
            // One bad member, such as a number, is skipped and the rest still load.
            engine::Log::Error("Setting {0} in {1} is not a string; ignored", name, path.string());
        }
    }
}

bool Settings::IsWellFormedAdUnitId(const std::string& id) {
    if (id.empty() || id.size() > kMaxAdUnitIdLength) return false;
    for (char c : id) {
        // Spelled-out ranges do not depend on the locale, and bytes of non-ASCII text match none
        // of them.
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                        (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.' || c == '/';
        if (!ok) return false;
    }
    return true;
}

std::string Settings::AdUnitId(const std::string& name, const std::string& sceneValue) const {
    std::string configured = Get(name);
    // Not configured is the normal case and is not logged.
    if (configured.empty()) return sceneValue;
    if (!IsWellFormedAdUnitId(configured)) {
        engine::Log::Error(
            "Setting {0} is not an ad unit id (letters, digits, -, _, . and /, at most {1} "
            "characters); the scene's id is used",
            name, kMaxAdUnitIdLength);
        return sceneValue;
    }
    return configured;
}

std::string Settings::Get(const std::string& name) const {
    if (const char* env = std::getenv(name.c_str()); env && *env) return env;
    auto it = file_.find(name);
    return it == file_.end() ? std::string() : it->second;
}

}  // namespace platform
