#pragma once
// Where the save file lives.
#include <filesystem>
#include <vector>

namespace jc {

// The per-user data folder: $XDG_DATA_HOME/jinglecart, else ~/.local/share/jinglecart.
std::filesystem::path defaultDataDir();
// The save file in a data folder: "save.txt", or "classic_save.txt" for the classic flow, whose
// "Levels" and "LevelIndex" mean something else and so must not share a file with the main flow.
std::filesystem::path saveFileIn(const std::filesystem::path& dataDir, bool classic);
// The analytics events of a data folder: "analytics.jsonl".
std::filesystem::path analyticsFileIn(const std::filesystem::path& dataDir);
// The best run of a level kept as its ghost: "ghost-<mode>-<level, two digits>.txt".
std::filesystem::path ghostFileIn(const std::filesystem::path& dataDir, int mode, int level);
// Every file the game keeps in a data folder: both flows' save files and their backups, the
// lock, the analytics events and the levels' ghosts (modes 1 and 2, levels 1 to 20). Nothing
// else the game writes (a screenshot) may replace one.
std::vector<std::filesystem::path> gameFilesIn(const std::filesystem::path& dataDir);

}  // namespace jc
