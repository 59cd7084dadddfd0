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

TEST(LevelData, TheGameFileHoldsTwentyOneLevelsOfEachModeAndOneClock) {
    const LevelData& d = scenes::gameLevelData();
    EXPECT_EQ(d.clockSeconds, 90);
    for (int mode = 1; mode <= 2; ++mode) {
        ASSERT_EQ(d.modes[static_cast<size_t>(mode - 1)].size(), 21u);
        for (int level = 0; level <= 20; ++level) {
            const auto& r = d.route(mode, level);
            EXPECT_EQ(r.level, level);
            EXPECT_FALSE(r.checkpoints.empty());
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
            EXPECT_LT(toFirst, 60.0f) << mode << " " << level;
            // The first checkpoint lies ahead of the cart, not behind it.
            const glm::vec2 ahead{std::sin(glm::radians(start.heading)), std::cos(glm::radians(start.heading))};
            EXPECT_GT(glm::dot(first - glm::vec2(start.x, start.z), ahead), 0.0f) << mode << " " << level;
            EXPECT_LT(glm::distance(glm::vec2(r.house.x, r.house.y), r.checkpoints.back()), 25.0f);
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
        {with([](auto& j) { j.erase("clockSeconds"); }), "clockSeconds"},
        {with([](auto& j) { j["clockSeconds"] = 0; }), "clockSeconds"},
        {with([](auto& j) { j["clockSeconds"] = "90"; }), "clockSeconds"},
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
        SCOPED_TRACE(problem);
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

// Valid JSON that the reader itself cannot hold, and values of the wrong kind: each is the same
// plain error naming the file and the field, never an exception of another kind.
TEST(LevelData, ValuesTheReaderCannotHoldAreNamedByTheirField) {
    std::string file = gameFile().dump();
    auto replaced = [&file](const std::string& from, const std::string& to) {
        std::string text = file;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::pair<std::string, std::string> cases[] = {
        {replaced("\"clockSeconds\":90", "\"clockSeconds\":1e400"),
         "levels.json: clockSeconds: the value cannot be read"},
        {replaced("\"cartSpot\":[", "\"cartSpot\":[-1e400,"), "levels.json: cartSpot[0]: the value cannot be read"},
        {replaced("\"checkpoints\":[[", "\"checkpoints\":[[1e400,"), "levels.json: modes.1[0].checkpoints[0][0]"},
        {replaced("\"clockSeconds\":90", "\"clockSeconds\":18446744073709551615"),
         "levels.json: clockSeconds: must be"},
        {replaced("\"clockSeconds\":90", "\"clockSeconds\":90.5"), "levels.json: clockSeconds: must be"},
        {replaced("\"level\":0", "\"level\":1e30"), "mode 1 level 0: \"level\" must be 0"},
        {replaced("\"level\":0", "\"level\":null"), "mode 1 level 0: \"level\" must be 0"},
        {file.substr(0, file.size() / 2), "levels.json: not valid JSON"},
        {std::string("{\"a\":\"\xff\"}"), "levels.json: not valid JSON"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            scenes::parseLevelData(text, "levels.json");
            ADD_FAILURE() << "accepted a file with a fault about " << problem;
        } catch (const LevelDataError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "another kind of error for " << problem << ": " << e.what();
        }
    }
}

TEST(LevelData, AMissingFileSaysSo) { EXPECT_THROW(scenes::readLevelData("/nonexistent/levels.json"), LevelDataError); }

}  // namespace
}  // namespace jc::test
