#pragma once
// Where the save file lives.
#include <filesystem>

namespace jc {

// The per-user data folder: $XDG_DATA_HOME/jinglecart, else ~/.local/share/jinglecart.
std::filesystem::path defaultDataDir();
// The save file in a data folder: "save.txt", or "classic_save.txt" for the classic flow, whose
// "Levels" and "LevelIndex" mean something else and so must not share a file with the main flow.
std::filesystem::path saveFileIn(const std::filesystem::path& dataDir, bool classic);

}  // namespace jc
