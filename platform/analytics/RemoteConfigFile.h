#pragma once
// Remote values for the local analytics service: a JSON object whose members are the keys.
// String members are taken as they are; numbers and bools become their JSON text ("5", "true").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::analytics {

using RemoteValues = std::vector<std::pair<std::string, std::string>>;  // in file order

class RemoteConfigFile {
public:
    static constexpr const char* kFileName = "remote_config.json";

    static std::filesystem::path InDataDir(const std::filesystem::path& dataDir) {
        return dataDir / kFileName;
    }

    // Text that is not a JSON object is logged as an error and gives nothing. A member of
    // another kind (null, array, object) is logged and skipped.
    static std::optional<RemoteValues> Parse(std::string_view text, std::string_view origin);
    // A missing file gives nothing and is only noted in the log: with no server to ask, the
    // defaults stay, as they do on a device that never reaches the service.
    static std::optional<RemoteValues> Read(const std::filesystem::path& path);
};

}  // namespace platform::analytics
