/*
 * Turns the text of a level file into a LevelData, checking values as it reads them.
 * parseLevelData parses the JSON and hands it to checkLevelData, which calls readRoute for each
 * level of both modes; readLevelData feeds the same path from disk. The game's own copy sits
 * behind g_levels, which is given the same parser, so both ways in apply the same rules.
 */
#include "scenes/level_data.hpp"

#include "scenes/data_file.hpp"

namespace jc::scenes {

namespace {

using nlohmann::json;
using Reader = DataReader;

LevelRoute readRoute(const Reader& r, const json& j, int mode, int expected) {
    // Built before the first check so that every failure below can name the mode and level it
    // happened in.
    const std::string where = "mode " + std::to_string(mode) + " level " + std::to_string(expected);
    if (!j.is_object()) r.fail(where, "a level must be an object");
    LevelRoute route;
    const json& number = r.field(j, "level", where);
    // The type test must come first, since get would throw on a string. A value written as 3.0 is
    // refused too, because the JSON library stores it as a float.
    if (!number.is_number_integer() || number.get<long long>() != expected)
        r.fail(where, "\"level\" must be " + std::to_string(expected) + " (levels are listed 0 to 20 in order)");
    route.level = expected;
    route.clockSeconds = r.wholeNumber(r.field(j, "clockSeconds", where), 1, 3600, where,
                                       "\"clockSeconds\" must be a whole number of seconds from 1 to 3600");
    const json& points = r.field(j, "checkpoints", where);
    if (!points.is_array() || points.empty()) r.fail(where, "\"checkpoints\" must be a list of at least one [x, z]");
    for (const json& p : points) {
        // The count of points read so far is the index of this one, so a bad first point is
        // reported as checkpoint 0.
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
        // The exact size keeps list[level] below in range and lets LevelData::route find any level
        // from 0 to 20.
        if (!list.is_array() || list.size() != LevelData::kLevelsPerMode)
            r.fail("mode " + key,
                   "must list exactly " + std::to_string(LevelData::kLevelsPerMode) + " levels (0 to 20)");
        for (int level = 0; level < LevelData::kLevelsPerMode; ++level)
            data.modes[static_cast<size_t>(mode - 1)].push_back(
                readRoute(r, list[static_cast<size_t>(level)], mode, level));
    }
    const auto stars = r.numbers(r.field(doc, "starsLeft", ""), 2, "starsLeft");
    // Both comparisons are strict: [0.15, 0.3] passes, while [0.3, 0.3] fails because three stars
    // must need more time left than two.
    if (!(stars[0] > 0.0f && stars[1] > stars[0] && stars[1] < 1.0f))
        r.fail("starsLeft", "must be [two, three]: shares of the clock above 0 and below 1, three above two");
    data.starsLeft = {stars[0], stars[1]};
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
