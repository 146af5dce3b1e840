/*
 * Turns a config file into key and text pairs: Read loads the bytes, and Parse checks and converts
 * them. An empty optional means no update, while the file {} gives an empty list, which still
 * counts as one.
 */
#include "platform/analytics/RemoteConfigFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace platform::analytics {

std::optional<RemoteValues> RemoteConfigFile::Parse(std::string_view text,
                                                    std::string_view origin) {
    using Json = nlohmann::ordered_json;
    // With exceptions off, bad text gives a discarded value, which the next check looks for.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        engine::Log::Error("Remote config {0} is not valid JSON; no update", origin);
        return std::nullopt;
    }
    if (!doc.is_object()) {
        engine::Log::Error("Remote config {0} must be a JSON object; no update", origin);
        return std::nullopt;
    }
    RemoteValues values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            values.emplace_back(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // The parsed value is written out again, so 1.50 in the file becomes "1.5".
            values.emplace_back(key, value.dump());
        } else {
            engine::Log::Error(
                "Remote config {0}: key \"{1}\" is not a string, number or bool; "
                "skipped",
                origin, key);
        }
    }
    return values;
}

std::optional<RemoteValues> RemoteConfigFile::Read(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload does not throw; a directory or a failed lookup is treated like a
    // missing file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Info("No remote config at {0}; defaults stay", path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes here and Parse rejects it.
    if (!in.is_open() || in.bad()) {
        engine::Log::Error("Cannot read remote config {0}; no update", path.string());
        return std::nullopt;
    }
    return Parse(text.str(), path.string());
}

}  // namespace platform::analytics
