#pragma once
// The level routes the level scene is built from, read from data/levels.json (its "format" field
// describes the file). A file that cannot be used raises LevelDataError naming the file and the
// problem; nothing of a bad file is half used.
#include "scenes/data_file.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace jc::scenes {

// The error of every data file (scenes/data_file.hpp).
using LevelDataError = DataFileError;

struct LevelRoute {
    int level = 0;
    int clockSeconds = 120;              // the level clock's limit
    std::vector<glm::vec2> checkpoints;  // world x, z in route order
    glm::vec3 house{0.0f};               // x, z and the heading its front faces
    std::optional<glm::vec3> bay;        // parking levels: the bay's centre x, z and heading
};

// A parking bay is this wide across and long along its heading.
inline constexpr float kBayWidth = 5.6f, kBayLength = 13.0f;

struct LevelData {
    static constexpr int kLevelsPerMode = 21;  // numbers 0 to 20
    int clockSeconds = 90;                     // the classic flow's one clock for all its levels
    glm::vec3 cartSpot{0.0f};                  // x, z, heading
    // The share of a level's clock left at the delivery that earns two stars, and three.
    std::array<float, 2> starsLeft{0.15f, 0.3f};
    std::array<std::vector<LevelRoute>, 2> modes;  // [0] mode 1, [1] mode 2

    const LevelRoute& route(int mode, int level) const {
        return modes.at(static_cast<size_t>(mode - 1)).at(static_cast<size_t>(level));
    }
};

// Parses and checks a level file.
LevelData parseLevelData(const std::string& text, const std::string& fileName);
// Reads and parses a level file.
LevelData readLevelData(const std::filesystem::path& file);
// The game's level file, read once and kept; a file that failed is read again next time.
const LevelData& gameLevelData();
// The game's level file: data/levels.json of the game's data folder, unless another was set.
std::filesystem::path gameLevelFile();
// Builds the level scene from another file from now on (empty: the game's own again).
void useLevelFile(const std::filesystem::path& file);

}  // namespace jc::scenes
