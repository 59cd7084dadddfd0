#pragma once
#include "scenes/data_file.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace jc::scenes {

// The town's traffic, read from data/traffic.json (its "format" field describes the file).
struct TrafficPath {
    std::string name;
    std::vector<glm::vec2> nodes;  // world x, z in driving order, at least one
    int cars = 1;
};

struct TrafficData {
    std::vector<TrafficPath> paths;
};

// Parses and checks a traffic file (DataFileError naming the file and the field when bad).
TrafficData parseTrafficData(const std::string& text, const std::string& fileName);
// The game's traffic file (data/traffic.json), read once and kept; a file that failed is read
// again next time.
const TrafficData& gameTrafficData();
// Builds the town's traffic from another file from now on (empty: the game's own again).
void useTrafficFile(const std::filesystem::path& file);

}  // namespace jc::scenes
