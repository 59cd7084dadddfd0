#include "scenes/level_data.hpp"

#include "scenes/data_file.hpp"

namespace jc::scenes {

namespace {

using nlohmann::json;
using Reader = DataReader;

LevelRoute readRoute(const Reader& r, const json& j, int mode, int expected) {
    const std::string where = "mode " + std::to_string(mode) + " level " + std::to_string(expected);
    if (!j.is_object()) r.fail(where, "a level must be an object");
    LevelRoute route;
    const json& number = r.field(j, "level", where);
    if (!number.is_number_integer() || number.get<long long>() != expected)
        r.fail(where, "\"level\" must be " + std::to_string(expected) + " (levels are listed 0 to 20 in order)");
    route.level = expected;
    route.clockSeconds = r.wholeNumber(r.field(j, "clockSeconds", where), 1, 3600, where,
                                       "\"clockSeconds\" must be a whole number of seconds from 1 to 3600");
    const json& points = r.field(j, "checkpoints", where);
    if (!points.is_array() || points.empty()) r.fail(where, "\"checkpoints\" must be a list of at least one [x, z]");
    for (const json& p : points) {
        const auto v = r.numbers(p, 2, where + " checkpoint " + std::to_string(route.checkpoints.size()));
        route.checkpoints.emplace_back(v[0], v[1]);
    }
    const auto h = r.numbers(r.field(j, "house", where), 3, where + " house");
    route.house = {h[0], h[1], h[2]};
    if (j.contains("bay")) {
        const auto b = r.numbers(j["bay"], 3, where + " bay");
        route.bay = glm::vec3{b[0], b[1], b[2]};
    }
    return route;
}

LevelData checkLevelData(const Reader& r, const json& doc) {
    LevelData data;
    data.clockSeconds = r.wholeNumber(r.field(doc, "clockSeconds", ""), 1, 3600, "clockSeconds",
                                      "must be a whole number of seconds from 1 to 3600");
    const auto spot = r.numbers(r.field(doc, "cartSpot", ""), 3, "cartSpot");
    data.cartSpot = {spot[0], spot[1], spot[2]};
    const json& modes = r.field(doc, "modes", "");
    if (!modes.is_object()) r.fail("modes", "must be an object with the modes \"1\" and \"2\"");
    for (int mode = 1; mode <= 2; ++mode) {
        const std::string key = std::to_string(mode);
        const json& list = r.field(modes, key.c_str(), "modes");
        if (!list.is_array() || list.size() != LevelData::kLevelsPerMode)
            r.fail("mode " + key,
                   "must list exactly " + std::to_string(LevelData::kLevelsPerMode) + " levels (0 to 20)");
        for (int level = 0; level < LevelData::kLevelsPerMode; ++level)
            data.modes[static_cast<size_t>(mode - 1)].push_back(
                readRoute(r, list[static_cast<size_t>(level)], mode, level));
    }
    return data;
}

}  // namespace

LevelData parseLevelData(const std::string& text, const std::string& fileName) {
    const Reader r(fileName);
    const json doc = r.parse(text);
    return r.check([&] { return checkLevelData(r, doc); });
}

LevelData readLevelData(const std::filesystem::path& file) { return parseLevelData(readDataFile(file), file.string()); }

namespace {
GameDataFile<LevelData> g_levels("levels.json", parseLevelData);
}  // namespace

std::filesystem::path gameLevelFile() { return g_levels.file(); }
void useLevelFile(const std::filesystem::path& file) { g_levels.use(file); }
const LevelData& gameLevelData() { return g_levels.get(); }

}  // namespace jc::scenes

namespace jc::scenes {

TrafficData parseTrafficData(const std::string& text, const std::string& fileName) {
    const Reader r(fileName);
    const json doc = r.parse(text);
    return r.check([&] {
        TrafficData data;
        const json& paths = r.field(doc, "paths", "");
        if (!paths.is_array()) r.fail("paths", "must be a list of paths");
        for (const json& p : paths) {
            const std::string where = "path " + std::to_string(data.paths.size());
            if (!p.is_object()) r.fail(where, "a path must be an object");
            TrafficPath path;
            const json& name = r.field(p, "name", where);
            if (!name.is_string()) r.fail(where, "\"name\" must be a string");
            path.name = name.get<std::string>();
            const json& nodes = r.field(p, "nodes", where);
            if (!nodes.is_array() || nodes.empty()) r.fail(where, "\"nodes\" must be a list of at least one [x, z]");
            for (const json& n : nodes) {
                const auto v = r.numbers(n, 2, where + " node " + std::to_string(path.nodes.size()));
                path.nodes.emplace_back(v[0], v[1]);
            }
            path.cars =
                r.wholeNumber(r.field(p, "cars", where), 1, 8, where, "\"cars\" must be a whole number from 1 to 8");
            data.paths.push_back(std::move(path));
        }
        return data;
    });
}

TownData parseTownData(const std::string& text, const std::string& fileName) {
    const Reader r(fileName);
    const json doc = r.parse(text);
    return r.check([&] {
        TownData town;
        // Each list holds rows of `count` numbers; `take` gets each row and where it stands.
        auto rows = [&](const char* name, size_t count, auto&& take) {
            const json& list = r.field(doc, name, "");
            if (!list.is_array()) r.fail(name, "must be a list");
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string where = std::string(name) + " " + std::to_string(i);
                take(r.numbers(list[i], count, where), where);
            }
        };
        rows("roads", 5, [&](const std::vector<float>& v, const std::string& where) {
            if (v[4] < 4.0f || v[4] > 60.0f) r.fail(where, "a road's width must be 4 to 60 units");
            town.roads.push_back({{v[0], v[1]}, {v[2], v[3]}, v[4]});
        });
        if (town.roads.empty()) r.fail("roads", "the town needs at least one road");
        rows("houses", 6, [&](const std::vector<float>& v, const std::string&) {
            town.houses.push_back(
                {{v[0], v[1]}, v[2], static_cast<int>(v[3]) & 3, static_cast<int>(v[4]) & 3, v[5] != 0.0f});
        });
        rows("trees", 3, [&](const std::vector<float>& v, const std::string& where) {
            if (v[2] <= 0.0f || v[2] > 5.0f) r.fail(where, "a tree's scale must be above 0 and at most 5");
            town.trees.push_back({{v[0], v[1]}, v[2]});
        });
        rows("lamps", 2, [&](const std::vector<float>& v, const std::string&) { town.lamps.emplace_back(v[0], v[1]); });
        rows("banks", 4, [&](const std::vector<float>& v, const std::string& where) {
            if (v[3] <= 0.0f || v[3] > 40.0f) r.fail(where, "a bank's length must be above 0 and at most 40");
            town.banks.push_back({{v[0], v[1]}, v[2], v[3]});
        });
        const auto sq = r.numbers(r.field(doc, "square", ""), 2, "square");
        town.square = {sq[0], sq[1]};
        return town;
    });
}

namespace {
GameDataFile<TownData> g_town("town.json", parseTownData);
GameDataFile<TrafficData> g_traffic("traffic.json", parseTrafficData);
}  // namespace

void useTownFile(const std::filesystem::path& file) { g_town.use(file); }
const TownData& gameTownData() { return g_town.get(); }
void useTrafficFile(const std::filesystem::path& file) { g_traffic.use(file); }
const TrafficData& gameTrafficData() { return g_traffic.get(); }

}  // namespace jc::scenes
