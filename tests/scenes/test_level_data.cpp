/*
 * Holds the game's level, town and traffic data to the geometry a drive needs, and the readers to
 * clear refusals of bad input. The good-data tests take the shared data from the
 * scenes::game...Data() getters and compare places on the ground, where the y of a packed vector
 * is the world's z. The bad-data tests damage a copy of the real JSON, one fault at a time, so
 * that a message can be matched to its cause. The scenes::use...File() functions redirect the
 * getters, so whoever sets one has to reset it with an empty path before anything else reads the
 * data.
 */
#include "scenes/cart_data.hpp"
#include "scenes/level_data.hpp"
#include "scenes/town_data.hpp"
#include "scenes/traffic_data.hpp"
#include "support/clone_paths.hpp"
#include "support/temp_folder.hpp"

#include "game/world/santa_position.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <nlohmann/json.hpp>

namespace jc::test {
namespace {

using scenes::LevelData;
using scenes::LevelDataError;

// Parsed afresh on each call, so a case can damage its copy without touching the next one's.
nlohmann::json gameFile() {
    std::ifstream in(scenes::gameLevelFile());
    return nlohmann::json::parse(in);
}

TEST(LevelData, TheGameFileHoldsTwentyOneLevelsOfEachModeEachWithItsClock) {
    const LevelData& d = scenes::gameLevelData();
    // Modes count from 1 but are stored from 0, so mode 1 is modes[0]. Levels count from 0 in
    // both.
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
        // Level 0 is left out here, though it has a route: the start points are asked for levels 1
        // to 20, and the result is dereferenced without a check.
        for (int level = 1; level <= 20; ++level) {
            const auto start = *SantaPosition::startPoint(mode, level);
            const auto& r = d.route(mode, level);
            const glm::vec2 first = r.checkpoints.front();
            const float toFirst = glm::distance(first, glm::vec2(start.x, start.z));
            EXPECT_LT(toFirst, 90.0f) << mode << " " << level;
            // The first checkpoint lies ahead of the cart, not behind it.
            const glm::vec2 ahead{std::sin(glm::radians(start.heading)), std::cos(glm::radians(start.heading))};
            // A heading is in degrees from +z towards +x: 0 gives the direction (0, 1) and 90
            // gives (1, 0). A positive dot product means the checkpoint is less than 90 degrees
            // off that direction.
            EXPECT_GT(glm::dot(first - glm::vec2(start.x, start.z), ahead), 0.0f) << mode << " " << level;
            // A bay is packed as x, world z and heading, so its y is a ground coordinate. A route
            // without a bay ends at its last checkpoint.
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
    // Applies one change to a fresh copy and returns it as text, because the parser takes text and
    // has to meet the fault the way a file would bring it.
    auto with = [](auto change) {
        nlohmann::json j = gameFile();
        change(j);
        return j.dump();
    };
    // Each pair is the file's text and a fragment its error must contain. Levels are array entries
    // counted from 0, so [2] under "1" is mode 1 level 2, and erase(20) drops the last level and
    // leaves 20.
    const std::pair<std::string, std::string> cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {with([](auto& j) { j.erase("format"); }), "\"format\""},
        {with([](auto& j) { j.erase("clockSeconds"); }), "clockSeconds"},
        {with([](auto& j) { j["clockSeconds"] = 0; }), "clockSeconds"},
        {with([](auto& j) { j.erase("starsLeft"); }), "the field \"starsLeft\""},
        {with([](auto& j) {
             // The right count of numbers, both within range, but in falling order.
             j["starsLeft"] = {0.3, 0.15};
         }),
         "starsLeft: must be [two, three]"},
        {with([](auto& j) {
             // Zero is refused as the lower number, and the next case refuses 1 as the upper one,
             // so both ends of the range are exclusive.
             j["starsLeft"] = {0.0, 0.3};
         }),
         "starsLeft: must be [two, three]"},
        {with([](auto& j) {
             j["starsLeft"] = {0.15, 1.0};
         }),
         "starsLeft: must be [two, three]"},
        {with([](auto& j) { j["starsLeft"] = {0.15}; }), "starsLeft"},
        {with([](auto& j) { j["starsLeft"] = "0.15 0.3"; }), "starsLeft"},
        {with([](auto& j) { j["modes"]["1"][2].erase("clockSeconds"); }), "mode 1 level 2: the field \"clockSeconds\""},
        {with([](auto& j) { j["modes"]["2"][5]["clockSeconds"] = 0; }), "mode 2 level 5: \"clockSeconds\""},
        {with([](auto& j) { j["modes"]["1"][1]["clockSeconds"] = "90"; }), "clockSeconds"},
        {with([](auto& j) {
             // Two numbers, where a bay needs a third for its heading.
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
        SCOPED_TRACE(problem);
        try {
            scenes::parseLevelData(text, "levels.json");
            ADD_FAILURE() << "accepted a file with a fault about " << problem;
        } catch (const LevelDataError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the very start, so this demands that the
            // message begins with the file's name.
            EXPECT_EQ(what.rfind("levels.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(problem), std::string::npos) << what;
        }
    }
}

// Valid JSON that the reader itself cannot hold, and values of the wrong kind: each is the same
// plain error naming the file and the field, never an exception of another kind.
TEST(LevelData, ValuesTheReaderCannotHoldAreNamedByTheirField) {
    // The faults are put into the text and not into a json object: 1e400 is too large for a
    // double, so a json value could not carry it through dump().
    std::string file = gameFile().dump();
    // Replaces the first match only. dump() writes no spaces and sorts the keys, so
    // "clockSeconds":100 finds the top-level clock before those inside "modes". This relies on the
    // data file's top-level value being 100.
    auto replaced = [&file](const std::string& from, const std::string& to) {
        std::string text = file;
        const size_t at = text.find(from);
        // Names the fragment that was not found before replace() throws std::out_of_range for
        // npos.
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // 1e400 fails while the number is being read. 18446744073709551615 is the largest unsigned
    // 64-bit integer, which the JSON library can hold, so its refusal has to come from the field's
    // own check; hence the different messages expected.
    const std::pair<std::string, std::string> cases[] = {
        {replaced("\"clockSeconds\":100", "\"clockSeconds\":1e400"),
         "levels.json: clockSeconds: the value cannot be read"},
        {replaced("\"cartSpot\":[", "\"cartSpot\":[-1e400,"), "levels.json: cartSpot[0]: the value cannot be read"},
        {replaced("\"checkpoints\":[[", "\"checkpoints\":[[1e400,"), "levels.json: modes.1[0].checkpoints[0][0]"},
        {replaced("\"clockSeconds\":100", "\"clockSeconds\":18446744073709551615"),
         "levels.json: clockSeconds: must be"},
        {replaced("\"clockSeconds\":100", "\"clockSeconds\":90.5"), "levels.json: clockSeconds: must be"},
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
            // Catching the other kinds here names the case that let one through, such as an
            // exception of the JSON library, and lets the loop go on.
            ADD_FAILURE() << "another kind of error for " << problem << ": " << e.what();
        }
    }
}

// Every data file is read the same guarded way: a pipe, a device, a folder or an oversized file
// in its place is refused at once (never blocking, never read without end), and a number the
// reader cannot hold is named by the file and the field.
TEST(DataFiles, EveryDataFileRefusesWhatIsNotOneAndNamesTheBadField) {
    // One row for each data file. `use` redirects the getter that `read` calls, and `mark` and
    // `field` give the same place twice, as JSON access and as the error message spells it. `read`
    // is a plain function pointer, so its lambdas cannot capture anything.
    struct Reader {
        const char* name;
        void (*use)(const std::filesystem::path&);
        void (*read)();
        std::function<void(nlohmann::json&)> mark;  // puts 12345.678 at `field`
        const char* field;
    };
    const Reader readers[] = {
        {"carts.json", scenes::useCartFile, [] { scenes::gameCartData(); },
         [](nlohmann::json& j) { j["carts"][2]["driving"]["topSpeed"] = 12345.678; }, "carts[2].driving.topSpeed"},
        {"levels.json", scenes::useLevelFile, [] { scenes::gameLevelData(); },
         [](nlohmann::json& j) { j["modes"]["2"][3]["house"][1] = 12345.678; }, "modes.2[3].house[1]"},
        {"town.json", scenes::useTownFile, [] { scenes::gameTownData(); },
         [](nlohmann::json& j) { j["trees"][0][2] = 12345.678; }, "trees[0][2]"},
        {"traffic.json", scenes::useTrafficFile, [] { scenes::gameTrafficData(); },
         [](nlohmann::json& j) { j["paths"][1]["nodes"][0][0] = 12345.678; }, "paths[1].nodes[0][0]"},
    };
    TempFolder dir;
    const std::filesystem::path fifo = dir / "pipe.json", folder = dir / "folder.json", huge = dir / "huge.json";
    // Opening a pipe for reading waits for a writer, and there is none here, so a reader that
    // opened it in the ordinary way would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(folder);
    // The temporary stream closes at the end of this statement, so the byte is in the file before
    // resize_file extends it.
    std::ofstream(huge) << "{";
    // One byte over the limit, the smallest size that has to be refused.
    std::filesystem::resize_file(huge, scenes::kMaxDataFileBytes + 1);
    const std::pair<std::filesystem::path, const char*> placed[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder, "it is a folder"},
        {huge, "more than the 16777216 this file may have"},
        {dir / "missing.json", "there is no such file"},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        // Points the reader at `file`, reads it and returns the error's text, which stays empty if
        // the file was accepted.
        auto refused = [&](const std::filesystem::path& file) {
            r.use(file);
            std::string error;
            try {
                r.read();
            } catch (const scenes::DataFileError& e) {
                error = e.what();
            }
            // Reached after a refusal too, since the exception was caught above. Without it the
            // later reads in this test, and in the tests after it, would still go to the bad file.
            r.use({});
            return error;
        };
        for (const auto& [file, reason] : placed) {
            const std::string error = refused(file);
            // An accepted file fails here as well: its error is empty, and rfind then gives npos.
            EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(reason), std::string::npos) << file << ": " << error;
        }
        std::ifstream in(std::filesystem::path(dataDir()) / r.name);
        nlohmann::json j = nlohmann::json::parse(in);
        // The marker goes in as an ordinary number, so that it can be found again in the dumped
        // text and swapped for 1e400, which a json value cannot hold. The 9 below is the marker's
        // length, and the marker must not occur earlier in the file.
        r.mark(j);
        std::string text = j.dump();
        text.replace(text.find("12345.678"), 9, "1e400");
        const std::filesystem::path bad = dir / r.name;
        std::ofstream(bad) << text;
        const std::string error = refused(bad);
        EXPECT_NE(error.find(bad.string() + ": " + r.field + ": the value cannot be read"), std::string::npos) << error;
        // A failed read must leave nothing behind that spoils the next one.
        EXPECT_NO_THROW(r.read()) << "the game's own file is read again";
    }
}

// Reads by path directly, so there is no redirected getter to reset.
TEST(LevelData, AMissingFileSaysSo) { EXPECT_THROW(scenes::readLevelData("/nonexistent/levels.json"), LevelDataError); }

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

using scenes::TownData;
using scenes::TownRoad;

// How far a point is from a road's paving (0 on it); the paving runs half a width past both ends.
float offRoad(const TownRoad& r, glm::vec2 p) {
    // The two ends must differ: a road of no length would divide by zero and make every distance
    // NaN.
    const float len = glm::length(r.to - r.from);
    const glm::vec2 dir = (r.to - r.from) / len, side{dir.y, -dir.x};
    const glm::vec2 d = p - (r.from + r.to) * 0.5f;
    // For a road from (0, 0) to (100, 0), 10 wide, and the point (108, 9), d is (58, 9). Along the
    // road that is 58 - 55 = 3 too far, across it 9 - 5 = 4, so the distance is 5. The clamp to 0
    // makes any point on the paving give exactly 0.
    const float along = std::max(std::fabs(glm::dot(d, dir)) - (len + r.width) * 0.5f, 0.0f);
    const float across = std::max(std::fabs(glm::dot(d, side)) - r.width * 0.5f, 0.0f);
    return std::hypot(along, across);
}
// The distance to the nearest road, so a point on any one road gives 0. With no roads it stays at
// 1e9.
float offRoads(const TownData& town, glm::vec2 p) {
    float best = 1e9f;
    for (const TownRoad& r : town.roads) best = std::min(best, offRoad(r, p));
    return best;
}

// Every start point of both placement tables, the carts' spot included.
std::vector<glm::vec3> startPoints() {
    // Each entry is x, world z and heading, the form cartSpot already has. With 20 levels in each
    // of two modes that makes 41 points.
    std::vector<glm::vec3> out{scenes::gameLevelData().cartSpot};
    for (int mode = 1; mode <= 2; ++mode)
        for (int level = 1; level <= 20; ++level) {
            const auto p = *SantaPosition::startPoint(mode, level);
            out.push_back({p.x, p.z, p.heading});
        }
    return out;
}

TEST(TownData, EveryStartPointIsOnARoadFacingAlongIt) {
    const TownData& town = scenes::gameTownData();
    for (glm::vec3 s : startPoints()) {
        const glm::vec2 at{s.x, s.y}, facing{std::sin(glm::radians(s.z)), std::cos(glm::radians(s.z))};
        // One fitting road is enough: at a crossing the point may lie on several, of which only
        // some run the way the cart faces.
        bool along = false;
        for (const TownRoad& r : town.roads) {
            // The cart, 2.6 wide, stands on the paving and faces along the street.
            const glm::vec2 dir = glm::normalize(r.to - r.from);
            const glm::vec2 side{dir.y, -dir.x};
            // Measured from one end, which serves as well as the middle because both lie on the
            // road's centre line.
            const float across = std::fabs(glm::dot(at - r.from, side));
            // 1.3 is half the cart's width, so on a road 8 wide its middle may be at most 2.7 from
            // the centre line. A cosine above 0.999 allows about 2.5 degrees of error, and fabs
            // accepts either direction along the street. The exact comparison with 0 works because
            // offRoad clamps.
            if (offRoad(r, at) == 0.0f && across + 1.3f <= r.width * 0.5f && std::fabs(glm::dot(dir, facing)) > 0.999f)
                along = true;
        }
        EXPECT_TRUE(along) << "the start point (" << s.x << ", " << s.y << ") heading " << s.z;
    }
}

// No house, tree, lamp, bank or square stands on or over a road, nor on a start point; the
// children's houses and parking bays keep off the paving too.
TEST(TownData, NoPropsFootprintOverlapsARoadOrAStartPoint) {
    const TownData& town = scenes::gameTownData();
    // Each prop becomes one or more circles, so a single pair of distance checks at the end serves
    // all kinds. `what` is there for the failure message.
    struct Footprint {
        glm::vec2 at;
        float radius;
        std::string what;
    };
    std::vector<Footprint> props;
    for (size_t i = 0; i < town.houses.size(); ++i)
        props.push_back({town.houses[i].at, scenes::kHouseRadius, "house " + std::to_string(i)});
    for (size_t i = 0; i < town.trees.size(); ++i)
        props.push_back({town.trees[i].at, scenes::kTreeRadius * town.trees[i].scale, "tree " + std::to_string(i)});
    for (size_t i = 0; i < town.lamps.size(); ++i)
        props.push_back({town.lamps[i], scenes::kLampRadius, "lamp " + std::to_string(i)});
    for (size_t i = 0; i < town.banks.size(); ++i) {
        // A bank is a row of circles as wide as the bank, end to end.
        const auto& b = town.banks[i];
        // The centres spread over the length less one width, so that the outer circles end flush
        // with the bank. A bank 10 long and 2 wide gets centres at -4, -2, 0, 2 and 4 with radius
        // 1, reaching from -5 to 5.
        const glm::vec2 dir{std::sin(glm::radians(b.heading)), std::cos(glm::radians(b.heading))};
        // Quarters are exact in binary, so t arrives at 0.5 exactly and the fifth circle is not
        // lost to rounding.
        for (float t = -0.5f; t <= 0.5f; t += 0.25f)
            props.push_back({b.at + dir * (t * (b.length - scenes::kBankWidth)), scenes::kBankWidth * 0.5f,
                             "snow bank " + std::to_string(i)});
    }
    props.push_back({town.square, scenes::kSquareRadius, "the square"});
    const scenes::LevelData& levels = scenes::gameLevelData();
    for (int mode = 1; mode <= 2; ++mode)
        for (int level = 0; level <= 20; ++level) {
            const auto& r = levels.route(mode, level);
            const std::string id = std::to_string(mode) + "/" + std::to_string(level);
            props.push_back({{r.house.x, r.house.y}, scenes::kHouseRadius, "the child's house of " + id});
            if (r.bay)
                for (float t : {-0.5f, 0.0f, 0.5f}) {
                    // Three circles along the bay's heading, which is its z. Their radius is 0.05
                    // short of half the width, so a bay that just touches the paving's edge still
                    // passes the strict comparison below.
                    const glm::vec2 dir{std::sin(glm::radians(r.bay->z)), std::cos(glm::radians(r.bay->z))};
                    props.push_back(
                        {glm::vec2(r.bay->x, r.bay->y) + dir * (t * (scenes::kBayLength - scenes::kBayWidth)),
                         scenes::kBayWidth * 0.5f - 0.05f, "the bay of " + id});
                }
        }
    // Without these counts, an empty or cut-down list would let the loop below pass with little or
    // nothing to check.
    ASSERT_GT(town.houses.size(), 200u);
    ASSERT_GT(town.trees.size(), 300u);
    ASSERT_GT(town.lamps.size(), 100u);
    for (const Footprint& p : props) {
        // The distance is taken from the circle's centre, so it has to exceed the radius for the
        // whole circle to be clear of the paving.
        EXPECT_GT(offRoads(town, p.at), p.radius) << p.what << " stands on a road";
        // The 4 units come on top of the radius because a start point is the middle of a cart, not
        // its outline.
        for (glm::vec3 s : startPoints())
            EXPECT_GT(glm::distance(p.at, glm::vec2(s.x, s.y)), p.radius + 4.0f) << p.what << " is on a start point";
    }
}

// Cars drive on the streets, keep clear of start points and the children's doors, and rest off
// the road so none blocks a lane.
TEST(TownData, EveryTrafficPathStaysOnRoadsAndRestsOffThem) {
    const TownData& town = scenes::gameTownData();
    const auto& traffic = scenes::gameTrafficData();
    ASSERT_GE(traffic.paths.size(), 8u);
    std::vector<glm::vec2> keepClear;
    for (glm::vec3 s : startPoints()) keepClear.emplace_back(s.x, s.y);
    const scenes::LevelData& levels = scenes::gameLevelData();
    for (int mode = 1; mode <= 2; ++mode)
        for (int level = 0; level <= 20; ++level) {
            const auto& r = levels.route(mode, level);
            // The place where the route ends: the bay if there is one, otherwise the last
            // checkpoint, as in the route test.
            keepClear.push_back(r.bay ? glm::vec2(r.bay->x, r.bay->y) : r.checkpoints.back());
        }
    for (const auto& path : traffic.paths) {
        SCOPED_TRACE(path.name);
        // The last stretch is exempt from the paving check, so with three nodes at least one
        // stretch is still held to it.
        ASSERT_GE(path.nodes.size(), 3u);
        for (size_t i = 0; i + 1 < path.nodes.size(); ++i) {
            const glm::vec2 a = path.nodes[i], b = path.nodes[i + 1];
            // With four nodes the stretches are 0, 1 and 2, and only 2 satisfies i + 2 == 4.
            const bool pullingOver = i + 2 == path.nodes.size();
            // Samples every fiftieth of the stretch, so every 2 units on one of 100. Rounding may
            // drop the sample at 1, but that node is the next stretch's start, and the last node's
            // place off the road is checked after the loop.
            for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
                const glm::vec2 p = glm::mix(a, b, t);
                // A car is 2 wide: its sides stay on the paving until it pulls over.
                if (!pullingOver) {
                    EXPECT_EQ(offRoads(town, p), 0.0f) << "node " << i << " at " << t;
                }
                // Holds on the last stretch too, unlike the paving check, so a car may not pull
                // over beside a start point or a route's end.
                for (glm::vec2 c : keepClear) EXPECT_GT(glm::distance(p, c), 10.0f) << "node " << i;
            }
        }
        // Its middle 2.1 units (half a car's length) off the paving at least.
        EXPECT_GT(offRoads(town, path.nodes.back()), 2.1f) << "the last node is not off the road";
    }
}

TEST(TownData, ABadTownFileIsRefusedWithItsNameAndTheProblem) {
    std::ifstream in(std::filesystem::path(dataDir()) / "town.json");
    // Parsed once; `with` copies it for each case, so the changes do not add up.
    const nlohmann::json good = nlohmann::json::parse(in);
    auto with = [&](auto change) {
        nlohmann::json j = good;
        change(j);
        return j.dump();
    };
    // Roads and trees are plain arrays, so a fault goes in by index: a road's width is number 4
    // and a tree's scale number 2.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "not valid JSON"},
        {with([](auto& j) { j.erase("format"); }), "\"format\""},
        {with([](auto& j) { j["roads"] = nlohmann::json::array(); }), "at least one road"},
        {with([](auto& j) { j["roads"][0][4] = 0; }), "width"},
        {with([](auto& j) {
             // Two numbers are too few for a house. The message counts houses from 0, as the index
             // does.
             j["houses"][3] = {1, 2};
         }),
         "houses 3"},
        {with([](auto& j) { j["trees"][0][2] = -1; }), "scale"},
        {with([](auto& j) { j.erase("square"); }), "\"square\""},
        {with([](auto& j) { j["lamps"] = "none"; }), "lamps"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            scenes::parseTownData(text, "town.json");
            ADD_FAILURE() << "accepted a town file with a fault about " << problem;
        } catch (const LevelDataError& e) {
            // The town parser throws the same LevelDataError as the level parser, and this handler
            // depends on that.
            EXPECT_EQ(std::string(e.what()).rfind("town.json: ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace jc::test
