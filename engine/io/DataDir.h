#pragma once
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/tiny-legions, else ~/.local/share/tiny-legions, else ./tiny-legions-data when
// there is no home. Only computes the path; nothing is created.
std::filesystem::path DefaultDataDir();

// Creates the directory and its parents; true when it exists as a directory afterwards.
bool EnsureDir(const std::filesystem::path& dir);

}  // namespace engine
