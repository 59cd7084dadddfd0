/*
 * Reads the town's JSON lists, whose rows are bare numbers, into typed structs. Each row passes
 * through one helper that builds its place, such as "roads 3", for error messages, and a small
 * function per list then checks ranges and stores the row. The finished town is handed back only
 * when every list has passed, and g_town keeps it for the builders.
 */
#include "scenes/town_data.hpp"

#include "scenes/data_file.hpp"

namespace jc::scenes {

using nlohmann::json;

TownData parseTownData(const std::string& text, const std::string& fileName) {
    const DataReader r(fileName);
    const json doc = r.parse(text);
    return r.check([&] {
        TownData town;
        // Each list holds rows of `count` numbers; `take` gets each row and where it stands.
        auto rows = [&](const char* name, size_t count, auto&& take) {
            const json& list = r.field(doc, name, "");
            if (!list.is_array()) r.fail(name, "must be a list");
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string where = std::string(name) + " " + std::to_string(i);
                // The functions below index v without checking its size; they rely on r.numbers
                // for exactly `count` values.
                take(r.numbers(list[i], count, where), where);
            }
        };
        rows("roads", 5, [&](const std::vector<float>& v, const std::string& where) {
            if (v[4] < 4.0f || v[4] > 60.0f) r.fail(where, "a road's width must be 4 to 60 units");
            town.roads.push_back({{v[0], v[1]}, {v[2], v[3]}, v[4]});
        });
        // The snow field is sized from the roads, and townExtent has no usable answer without one.
        if (town.roads.empty()) r.fail("roads", "the town needs at least one road");
        rows("houses", 6, [&](const std::vector<float>& v, const std::string&) {
            // Shape and colours are cut to whole numbers and wrapped to 0 to 3 rather than
            // refused: 2.9 becomes 2 and 5 becomes 1.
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
}  // namespace

void useTownFile(const std::filesystem::path& file) { g_town.use(file); }
const TownData& gameTownData() { return g_town.get(); }

}  // namespace jc::scenes
