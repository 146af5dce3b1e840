/*
 * Ties a directory's life to an object's scope and adds small helpers to read and write files
 * whole or by line.
 */
#pragma once
// A fresh directory under /tmp for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tl::test {

class TempDir {
public:
    TempDir() {
        // A writable array, because mkdtemp replaces the X's in place with the name it chose.
        char name[] = "/tmp/tl-test-XXXXXX";
        // A throw here means the destructor never runs, and there is no directory to remove.
        if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the directory while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text can be read back
        // straight away.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::vector<std::string> Lines(const std::string& name) const { return LinesOf(path_ / name); }

    static std::vector<std::string> LinesOf(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        // "a\n\nb\n" gives "a", "" and "b": the final newline adds no extra line. A missing file
        // gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace tl::test
