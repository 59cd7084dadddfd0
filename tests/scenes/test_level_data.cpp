#include "scenes/level_data.hpp"

#include "game/world/santa_position.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace jc::test {
namespace {

using scenes::LevelData;
using scenes::LevelDataError;

nlohmann::json gameFile() {
    std::ifstream in(scenes::gameLevelFile());
    return nlohmann::json::parse(in);
}

TEST(LevelData, TheGameFileHoldsTwentyOneLevelsOfEachModeEachWithItsClock) {
    const LevelData& d = scenes::gameLevelData();
    for (int mode = 1; mode <= 2; ++mode) {
        ASSERT_EQ(d.modes[static_cast<size_t>(mode - 1)].size(), 21u);
        for (int level = 0; level <= 20; ++level) {
            const auto& r = d.route(mode, level);
            EXPECT_EQ(r.level, level);
            EXPECT_FALSE(r.checkpoints.empty());
            EXPECT_GE(r.clockSeconds, 10) << mode << " " << level;
            // Parking levels end in a bay; delivery levels at the road.
            EXPECT_EQ(r.bay.has_value(), mode == 2) << mode << " " << level;
        }
    }
}

TEST(LevelData, EveryRouteStartsNearItsLevelsStartPointAndEndsAtItsHouse) {
    const LevelData& d = scenes::gameLevelData();
    for (int mode = 1; mode <= 2; ++mode) {
        for (int level = 1; level <= 20; ++level) {
            const auto start = *SantaPosition::startPoint(mode, level);
            const auto& r = d.route(mode, level);
            const glm::vec2 first = r.checkpoints.front();
            const float toFirst = glm::distance(first, glm::vec2(start.x, start.z));
            EXPECT_LT(toFirst, 90.0f) << mode << " " << level;
            // The first checkpoint lies ahead of the cart, not behind it.
            const glm::vec2 ahead{std::sin(glm::radians(start.heading)), std::cos(glm::radians(start.heading))};
            EXPECT_GT(glm::dot(first - glm::vec2(start.x, start.z), ahead), 0.0f) << mode << " " << level;
            const glm::vec2 end = r.bay ? glm::vec2(r.bay->x, r.bay->y) : r.checkpoints.back();
            EXPECT_LT(glm::distance(glm::vec2(r.house.x, r.house.y), end), 25.0f) << mode << " " << level;
            if (r.bay) {
                // The bay lies just past the last checkpoint, beside the road, along it.
                const glm::vec2 into = end - r.checkpoints.back();
                EXPECT_LT(glm::length(into), 30.0f) << mode << " " << level;
            }
        }
    }
}

TEST(LevelData, ABadFileIsRefusedWithItsNameAndTheProblem) {
    auto with = [](auto change) {
        nlohmann::json j = gameFile();
        change(j);
        return j.dump();
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {with([](auto& j) { j.erase("format"); }), "\"format\""},
        {with([](auto& j) { j["modes"]["1"][2].erase("clockSeconds"); }), "mode 1 level 2: the field \"clockSeconds\""},
        {with([](auto& j) { j["modes"]["2"][5]["clockSeconds"] = 0; }), "mode 2 level 5: \"clockSeconds\""},
        {with([](auto& j) { j["modes"]["1"][1]["clockSeconds"] = "90"; }), "clockSeconds"},
        {with([](auto& j) {
             j["modes"]["2"][3]["bay"] = {1, 2};
         }),
         "mode 2 level 3 bay"},
        {with([](auto& j) { j["modes"].erase("2"); }), "\"2\""},
        {with([](auto& j) { j["modes"]["1"].erase(20); }), "exactly 21 levels"},
        {with([](auto& j) { j["modes"]["1"][4]["level"] = 5; }), "mode 1 level 4"},
        {with([](auto& j) { j["modes"]["2"][7]["checkpoints"] = nlohmann::json::array(); }), "mode 2 level 7"},
        {with([](auto& j) { j["modes"]["1"][3]["checkpoints"][1] = {1.0}; }), "checkpoint 1"},
        {with([](auto& j) { j["modes"]["1"][3]["checkpoints"][0][0] = "x"; }), "expected a number"},
        {with([](auto& j) { j["modes"]["1"][3]["checkpoints"][0][0] = 1e300; }), "out of range"},
        {with([](auto& j) { j["modes"]["1"][9].erase("house"); }), "\"house\""},
        {with([](auto& j) {
             j["cartSpot"] = {1, 2};
         }),
         "cartSpot"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            scenes::parseLevelData(text, "levels.json");
            ADD_FAILURE() << "accepted a file with a fault about " << problem;
        } catch (const LevelDataError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("levels.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(problem), std::string::npos) << what;
        }
    }
}

TEST(LevelData, AMissingFileSaysSo) { EXPECT_THROW(scenes::readLevelData("/nonexistent/levels.json"), LevelDataError); }

}  // namespace
}  // namespace jc::test
