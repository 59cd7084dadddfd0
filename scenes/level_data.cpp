#include "scenes/level_data.hpp"

#include "engine/store/file_io.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>

namespace jc::scenes {

namespace {

using nlohmann::json;

// The game's data files are a few tens of kilobytes; far larger is not one of them.
constexpr size_t kMaxLevelFileBytes = 16u << 20;

class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& where, const std::string& problem) const {
        throw LevelDataError(file_ + ": " + (where.empty() ? "" : where + ": ") + problem);
    }

    const json& field(const json& obj, const char* name, const std::string& where) const {
        auto it = obj.find(name);
        if (it == obj.end()) fail(where, std::string("the field \"") + name + "\" is missing");
        return *it;
    }

    float number(const json& v, const std::string& where) const {
        if (!v.is_number()) fail(where, "expected a number, found " + std::string(v.type_name()));
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e6) fail(where, "the number is out of range");
        return static_cast<float>(d);
    }

    // [x, z] or [x, z, heading].
    std::vector<float> numbers(const json& v, size_t count, const std::string& where) const {
        if (!v.is_array() || v.size() != count) fail(where, "expected a list of " + std::to_string(count) + " numbers");
        std::vector<float> out;
        for (size_t i = 0; i < count; ++i) out.push_back(number(v[i], where));
        return out;
    }

private:
    std::string file_;
};

LevelRoute readRoute(const Reader& r, const json& j, int mode, int expected) {
    const std::string where = "mode " + std::to_string(mode) + " level " + std::to_string(expected);
    if (!j.is_object()) r.fail(where, "a level must be an object");
    LevelRoute route;
    const json& number = r.field(j, "level", where);
    if (!number.is_number_integer() || number.get<long long>() != expected)
        r.fail(where, "\"level\" must be " + std::to_string(expected) + " (levels are listed 0 to 20 in order)");
    route.level = expected;
    const json& clock = r.field(j, "clockSeconds", where);
    if (!clock.is_number_integer() || clock.get<long long>() < 1 || clock.get<long long>() > 3600)
        r.fail(where, "\"clockSeconds\" must be a whole number of seconds from 1 to 3600");
    route.clockSeconds = clock.get<int>();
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

// Follows where the JSON reader is in the document ("modes.1[3].checkpoints[0]"), so that a
// value the reader itself refuses (a number too large for a double) is named by its field.
class PathTracker {
public:
    bool operator()(int /*depth*/, json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                stack_.push_back({false, 0, {}});
                break;
            case json::parse_event_t::array_start:
                stack_.push_back({true, 0, {}});
                break;
            case json::parse_event_t::key:
                stack_.back().key = parsed.is_string() ? parsed.get<std::string>() : "?";
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!stack_.empty()) stack_.pop_back();
                counted();
                break;
            case json::parse_event_t::value:
                counted();
                break;
        }
        return true;
    }
    std::string path() const {
        std::string out;
        for (const Level& l : stack_) {
            if (l.array)
                out += "[" + std::to_string(l.count) + "]";
            else if (!l.key.empty())
                out += (out.empty() ? "" : ".") + l.key;
        }
        return out;
    }

private:
    struct Level {
        bool array;
        long count;
        std::string key;
    };
    void counted() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().count;
    }
    std::vector<Level> stack_;
};

// The reader's own message without its "[json.exception.parse_error.101]" prefix.
std::string readerMessage(const json::exception& e) {
    std::string what = e.what();
    const size_t end = what.find("] ");
    return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}

LevelData checkLevelData(const Reader& r, const json& doc) {
    if (!doc.is_object()) r.fail("", "the file must hold one JSON object");
    if (!doc.contains("format")) r.fail("", "the \"format\" header is missing");
    LevelData data;
    const json& clock = r.field(doc, "clockSeconds", "");
    if (!clock.is_number_integer() || clock.get<long long>() < 1 || clock.get<long long>() > 3600)
        r.fail("clockSeconds", "must be a whole number of seconds from 1 to 3600");
    data.clockSeconds = clock.get<int>();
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
    Reader r(fileName);
    json doc;
    auto tracker = std::make_shared<PathTracker>();
    try {
        doc = json::parse(text, [tracker](int depth, json::parse_event_t event, json& parsed) {
            return (*tracker)(depth, event, parsed);
        });
    } catch (const json::parse_error& e) {
        r.fail("", "not valid JSON (" + readerMessage(e) + ")");
    } catch (const json::exception& e) {
        // Valid JSON the reader cannot hold, such as 1e400: named by where it stands.
        r.fail(tracker->path(), "the value cannot be read (" + readerMessage(e) + ")");
    }
    try {
        return checkLevelData(r, doc);
    } catch (const json::exception& e) {
        r.fail("", "the file cannot be read (" + readerMessage(e) + ")");
    }
}

namespace {
// A data file's text; anything but a regular file of a sane size is refused.
std::string readText(const std::filesystem::path& file) {
    files::ReadResult read = files::readRegularFile(file, kMaxLevelFileBytes);
    if (read.kind == files::ReadResult::Kind::Missing) throw LevelDataError(file.string() + ": there is no such file");
    if (read.kind != files::ReadResult::Kind::Read)
        throw LevelDataError(file.string() + ": cannot be read: " + read.error);
    return std::move(read.bytes);
}
}  // namespace

LevelData readLevelData(const std::filesystem::path& file) { return parseLevelData(readText(file), file.string()); }

namespace {
std::filesystem::path g_override;
std::optional<LevelData> g_data;
}  // namespace

std::filesystem::path gameLevelFile() {
    return g_override.empty() ? std::filesystem::path(JC_DATA_DIR) / "levels.json" : g_override;
}

void useLevelFile(const std::filesystem::path& file) {
    g_override = file;
    g_data.reset();
}

const LevelData& gameLevelData() {
    if (!g_data) g_data = readLevelData(gameLevelFile());
    return *g_data;
}

}  // namespace jc::scenes

namespace jc::scenes {

TrafficData parseTrafficData(const std::string& text, const std::string& fileName) {
    Reader r(fileName);
    TrafficData data;
    try {
        const json doc = json::parse(text);
        if (!doc.is_object()) r.fail("", "the file must hold one JSON object");
        if (!doc.contains("format")) r.fail("", "the \"format\" header is missing");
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
            const json& cars = r.field(p, "cars", where);
            if (!cars.is_number_integer() || cars.get<long long>() < 1 || cars.get<long long>() > 8)
                r.fail(where, "\"cars\" must be a whole number from 1 to 8");
            path.cars = cars.get<int>();
            data.paths.push_back(std::move(path));
        }
    } catch (const json::exception& e) {
        r.fail("", std::string("not valid JSON (") + e.what() + ")");
    }
    return data;
}

TownData parseTownData(const std::string& text, const std::string& fileName) {
    Reader r(fileName);
    TownData town;
    try {
        const json doc = json::parse(text);
        if (!doc.is_object()) r.fail("", "the file must hold one JSON object");
        if (!doc.contains("format")) r.fail("", "the \"format\" header is missing");
        // Each list holds rows of `count` numbers.
        auto rows = [&](const char* name, size_t count, auto&& take) {
            const json& list = r.field(doc, name, "");
            if (!list.is_array()) r.fail(name, "must be a list");
            for (size_t i = 0; i < list.size(); ++i)
                take(r.numbers(list[i], count, std::string(name) + " " + std::to_string(i)));
        };
        rows("roads", 5, [&](const std::vector<float>& v) {
            if (v[4] < 4.0f || v[4] > 60.0f) r.fail("roads", "a road's width must be 4 to 60 units");
            town.roads.push_back({{v[0], v[1]}, {v[2], v[3]}, v[4]});
        });
        if (town.roads.empty()) r.fail("roads", "the town needs at least one road");
        rows("houses", 6, [&](const std::vector<float>& v) {
            town.houses.push_back(
                {{v[0], v[1]}, v[2], static_cast<int>(v[3]) & 3, static_cast<int>(v[4]) & 3, v[5] != 0.0f});
        });
        rows("trees", 3, [&](const std::vector<float>& v) {
            if (v[2] <= 0.0f || v[2] > 5.0f) r.fail("trees", "a tree's scale must be above 0 and at most 5");
            town.trees.push_back({{v[0], v[1]}, v[2]});
        });
        rows("lamps", 2, [&](const std::vector<float>& v) { town.lamps.emplace_back(v[0], v[1]); });
        rows("banks", 4, [&](const std::vector<float>& v) {
            if (v[3] <= 0.0f || v[3] > 40.0f) r.fail("banks", "a bank's length must be above 0 and at most 40");
            town.banks.push_back({{v[0], v[1]}, v[2], v[3]});
        });
        const auto sq = r.numbers(r.field(doc, "square", ""), 2, "square");
        town.square = {sq[0], sq[1]};
    } catch (const json::exception& e) {
        r.fail("", std::string("not valid JSON (") + e.what() + ")");
    }
    return town;
}

namespace {

// A game data file read once and kept, or another file a test or tool chose instead.
template <typename Data, Data (*Parse)(const std::string&, const std::string&)>
class GameFile {
public:
    explicit GameFile(const char* name) : name_(name) {}
    void use(const std::filesystem::path& file) {
        override_ = file;
        data_.reset();
    }
    const Data& get() {
        if (!data_) {
            const auto file = override_.empty() ? std::filesystem::path(JC_DATA_DIR) / name_ : override_;
            data_ = Parse(readText(file), file.string());
        }
        return *data_;
    }

private:
    const char* name_;
    std::filesystem::path override_;
    std::optional<Data> data_;
};

GameFile<TownData, parseTownData> g_town("town.json");
GameFile<TrafficData, parseTrafficData> g_traffic("traffic.json");

}  // namespace

void useTownFile(const std::filesystem::path& file) { g_town.use(file); }
const TownData& gameTownData() { return g_town.get(); }
void useTrafficFile(const std::filesystem::path& file) { g_traffic.use(file); }
const TrafficData& gameTrafficData() { return g_traffic.get(); }

}  // namespace jc::scenes
