/*
 * Maps resource names to .json files under one process-wide root and reads them whole. The root is
 * worked out on first use and kept in a function-local static, which RootOverride replaces and
 * later restores. LoadText and Exists vet the name first, then check the folder, then look at the
 * file, so a refused name never reaches the disk.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BuildPaths.h"

namespace engine {

namespace {

// The folder of the running executable, empty when the kernel does not tell.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Worked out afresh on each call, so SetRoot with an empty root reads the environment again and
// logs the choice again.
std::string DefaultRoot() {
    const char* env = std::getenv("TL_RESOURCES_DIR");
    std::string root = Resources::ChooseRoot(env ? env : "", ExecutableDir());
    Log::Info("Resources: reading from {0}", root);
    return root;
}

std::string& CurrentRoot() {
    static std::string root = DefaultRoot();
    return root;
}

// Every file is missing when the folder is: that is said once, naming the folder, instead of
// leaving each reader to report its own file.
void ReportFolderOnce() {
    static std::string checked;
    const std::string& root = CurrentRoot();
    if (checked == root) return;
    // Only the last root examined is remembered: switching to another root and back checks, and
    // may report, again.
    checked = root;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        Log::Error("Resources: the resource folder {0} does not exist", root);
        return;
    }
    // If the folder cannot be opened, the iterator starts out equal to the end, so control falls
    // through to the error below.
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        if (entry.path().extension() == ".json") return;
    Log::Error("Resources: the resource folder {0} is empty (no .json file)", root);
}

// The suffix is appended, not substituted: "a.b" becomes "a.b.json". Joining an absolute path
// would discard the root, so LoadText and Exists call IsValidPath first.
std::filesystem::path FilePath(std::string_view path) {
    std::filesystem::path file = std::filesystem::path(CurrentRoot()) / std::string(path);
    file += ".json";
    return file;
}

}  // namespace

std::string Resources::ChooseRoot(std::string_view environment,
                                  const std::filesystem::path& executableDir) {
    // The environment's folder wins even when it does not exist; the installed one must exist to
    // be chosen.
    if (!environment.empty()) return std::string(environment);
    if (!executableDir.empty()) {
        const std::filesystem::path installed =
            (executableDir / TL_INSTALLED_RESOURCES).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return TL_SOURCE_DIR "/assets/Resources";
}

void Resources::SetRoot(std::string root) {
    CurrentRoot() = root.empty() ? DefaultRoot() : std::move(root);
}

Resources::RootOverride::RootOverride(std::string root) : previous_(CurrentRoot()) {
    SetRoot(std::move(root));
}

Resources::RootOverride::~RootOverride() {
    // Assigned directly rather than through SetRoot, so the saved root returns as it was and no
    // default is worked out.
    CurrentRoot() = std::move(previous_);
}

std::string Resources::Root() {
    return CurrentRoot();
}

std::string Resources::FileOf(std::string_view path) {
    return FilePath(path).string();
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    // Whole segments are compared, so "a..b" passes while "a/.." is refused at its second segment,
    // from 2 to 4. A trailing slash only adds an empty last segment, which is allowed.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool Resources::Exists(std::string_view path) {
    if (!IsValidPath(path)) return false;
    ReportFolderOnce();
    std::error_code ec;
    return std::filesystem::is_regular_file(FilePath(path), ec);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsValidPath(path)) {
        // A NUL would cut the log line short; show the length instead.
        bool printable = path.find('\0') == std::string_view::npos;
        if (printable)
            Log::Error("Resources: refused path \"{0}\"", path);
        else
            Log::Error("Resources: refused path with a NUL byte ({0} bytes)", path.size());
        return std::nullopt;
    }
    ReportFolderOnce();
    std::filesystem::path file = FilePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Resources: no file \"{0}\" ({1})", path, file.string());
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (!ec && in) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
    }
    // An empty file passes, as 0 bytes read matches size 0, and yields an empty string rather than
    // nullopt.
    if (ec || !in || static_cast<uintmax_t>(in.gcount()) != size) {
        Log::Error("Resources: cannot read \"{0}\" ({1})", path, file.string());
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
