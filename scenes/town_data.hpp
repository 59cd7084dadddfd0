#pragma once
#include "scenes/data_file.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace jc::scenes {

// The town the levels are driven through, read from data/town.json (its "format" field
// describes the file).
struct TownRoad {
    glm::vec2 from{0.0f}, to{0.0f};  // the middle line
    float width = 12.0f;
};
struct TownHouse {
    glm::vec2 at{0.0f};
    float heading = 0.0f;  // its front faces this way
    int shape = 0, colours = 0;
    bool lights = false;
};
struct TownTree {
    glm::vec2 at{0.0f};
    float scale = 1.0f;
};
struct TownBank {
    glm::vec2 at{0.0f};
    float heading = 0.0f, length = 6.0f;
};
struct TownData {
    std::vector<TownRoad> roads;
    std::vector<TownHouse> houses;
    std::vector<TownTree> trees;
    std::vector<glm::vec2> lamps;
    std::vector<TownBank> banks;
    glm::vec2 square{0.0f};
};

// What a prop covers on the ground, as a circle round its centre (roofs and branches included).
inline constexpr float kHouseRadius = 7.0f, kTreeRadius = 2.0f, kLampRadius = 0.4f, kBankWidth = 1.8f,
                       kSquareRadius = 14.0f;

// Parses and checks a town file (DataFileError naming the file and the field when bad).
TownData parseTownData(const std::string& text, const std::string& fileName);
// The game's town file (data/town.json), read once and kept; a file that failed is read again
// next time.
const TownData& gameTownData();
// Builds the town from another file from now on (empty: the game's own again).
void useTownFile(const std::filesystem::path& file);

}  // namespace jc::scenes
