#pragma once
// Shipped data files under one root: `LoadText("lvl_3")` reads "<root>/lvl_3.json".
// The root defaults to $TL_RESOURCES_DIR, else the folder an install puts beside the executable
// (<prefix>/share/tiny-legions/Resources for <prefix>/bin/tiny-legions), else the source tree's
// assets/Resources, where a game built and not installed finds them.
// Paths are relative and stay inside the root: absolute paths, "..", backslashes, NUL bytes and
// empty paths are refused with a logged error. A root that is missing or holds no data file is
// logged once, naming the folder. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

class Resources {
public:
    // Points the resources at another root for as long as it lives (an empty root: the default),
    // then puts back the root it found. Overrides nest; the innermost wins.
    class RootOverride {
    public:
        explicit RootOverride(std::string root);
        ~RootOverride();
        RootOverride(const RootOverride&) = delete;
        RootOverride& operator=(const RootOverride&) = delete;

    private:
        std::string previous_;
    };

    static std::string Root();
    // The default root for that value of $TL_RESOURCES_DIR (empty: unset) and an executable in
    // that folder.
    static std::string ChooseRoot(std::string_view environment,
                                  const std::filesystem::path& executableDir);

    static std::optional<std::string> LoadText(std::string_view path);
    // For optional files: asks without logging.
    static bool Exists(std::string_view path);

    // Loads and reads a record; a failure is logged with the path.
    template <class T>
    static std::optional<T> Load(std::string_view path) {
        std::optional<std::string> text = LoadText(path);
        if (!text) return std::nullopt;
        json::Result<T> result = json::Deserialize<T>(*text);
        if (!result) {
            Log::Error("Resources: cannot read \"{0}\": {1}", path, result.error);
            return std::nullopt;
        }
        return std::move(result.value);
    }

    // The file on disk that a path names, for messages.
    static std::string FileOf(std::string_view path);

    // True for a path LoadText would try to open.
    static bool IsValidPath(std::string_view path);

private:
    // An empty root restores the default.
    static void SetRoot(std::string root);
};

}  // namespace engine
