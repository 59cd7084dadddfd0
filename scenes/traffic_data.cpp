/*
 * Reads the traffic file into named paths with their nodes and car counts, failing at the first
 * bad field. A path joins the list only once all its fields have passed, and g_traffic keeps the
 * result for later calls.
 */
#include "scenes/traffic_data.hpp"

#include "scenes/data_file.hpp"

namespace jc::scenes {

using nlohmann::json;

TrafficData parseTrafficData(const std::string& text, const std::string& fileName) {
    const DataReader r(fileName);
    const json doc = r.parse(text);
    return r.check([&] {
        TrafficData data;
        const json& paths = r.field(doc, "paths", "");
        if (!paths.is_array()) r.fail("paths", "must be a list of paths");
        for (const json& p : paths) {
            // The number of paths stored so far is this path's index, so the first is "path 0".
            // That holds only while the path is added at the end of the loop.
            const std::string where = "path " + std::to_string(data.paths.size());
            if (!p.is_object()) r.fail(where, "a path must be an object");
            TrafficPath path;
            const json& name = r.field(p, "name", where);
            if (!name.is_string()) r.fail(where, "\"name\" must be a string");
            path.name = name.get<std::string>();
            const json& nodes = r.field(p, "nodes", where);
            if (!nodes.is_array() || nodes.empty()) r.fail(where, "\"nodes\" must be a list of at least one [x, z]");
            for (const json& n : nodes) {
                // Nodes are counted the same way: a bad third node of the first path is reported
                // as "path 0 node 2".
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

namespace {
GameDataFile<TrafficData> g_traffic("traffic.json", parseTrafficData);
}  // namespace

void useTrafficFile(const std::filesystem::path& file) { g_traffic.use(file); }
const TrafficData& gameTrafficData() { return g_traffic.get(); }

}  // namespace jc::scenes
