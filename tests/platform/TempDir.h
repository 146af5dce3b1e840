/*
 * Gives a test its own directory under the system's temporary one, with helpers to write files and
 * read them back as lines.
 */
#pragma once
// A fresh directory per test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform_test {

class TempDir {
public:
    TempDir() {
        // The process id separates test programs running at once, the counter the directories
        // within one: "tl-platform-4711-0", then "tl-platform-4711-1".
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("tl-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a killed run may have left files under this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text can be read back at
        // once.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

    std::vector<std::string> Lines(const std::string& name) const { return LinesOf(path_ / name); }

    // A missing file gives no lines, the same as an empty one.
    static std::vector<std::string> LinesOf(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path path_;
};

}  // namespace platform_test
