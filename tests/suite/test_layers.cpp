// The folders of the source tree form layers that point one way, and no folders include each
// other round in a circle: a change low down may rebuild what is above it, never the other way,
// and each folder can be read knowing only those below it. This reads every #include "..." of the
// sources, as a newcomer's tool would, and checks the folder graph against the layer table.
#include "support/clone_paths.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace jc::test {
namespace {

namespace fs = std::filesystem;

// The layers, lowest first. A folder includes folders of its own layer or of lower ones; "x/*" is
// every folder under x not named before. The engine's core (objects, time, calls, scenes) stands
// on the store alone; physics, audio, animation, resources and the interface and graphics models
// stand on the core; the engine's public header gathers them all. The publisher's host stands on
// the phone's services, and the JNI side implements both. In the game, the world's components
// know nothing of the level controller, which drives them; the menu and the classic flow sit on
// top.
const std::vector<std::vector<std::string>> kLayers = {
    {"engine/store"},
    {"engine/core"},
    {"engine/physics", "engine/audio", "engine/animation", "engine/resources", "engine/ui", "engine/graphics"},
    {"engine", "engine/driver"},
    {"platform/android", "platform/input", "platform/analytics"},
    {"platform/host", "platform/vehicle"},
    {"platform/jni", "platform/autopilot"},
    {"game/state", "game/i18n"},
    {"game/bridge", "game/world"},
    {"game/level"},
    {"game/menu", "game/classic"},
    {"scenes"},
    {"frontend", "frontend/*"},
    {"app", "tools/*", "android/*"},
};

// The folders whose sources are read; includes of anything else (the libraries) are not edges.
const std::vector<std::string> kRoots = {"engine", "platform", "game", "scenes", "frontend", "app", "tools", "android"};

// The folder a file belongs to: its first two path parts ("game/level"), or one for a file
// directly in a root ("engine/engine.hpp" is "engine").
std::string folderOf(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos) return path;
    const size_t second = path.find('/', first + 1);
    if (second == std::string::npos) return path.substr(0, first);
    return path.substr(0, second);
}

struct Edge {
    std::string from, to;
    std::string example;  // one include that makes it: "file -> header"
};

struct Graph {
    std::map<std::string, std::map<std::string, std::string>> edges;  // from -> to -> example
    std::set<std::string> folders;
};

Graph readIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    Graph g;
    for (const std::string& top : kRoots) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string from = folderOf(file);
            g.folders.insert(from);
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                const std::string header = m[1];
                const std::string top2 = header.substr(0, header.find('/'));
                if (std::find(kRoots.begin(), kRoots.end(), top2) == kRoots.end()) continue;
                const std::string to = folderOf(header);
                if (to != from) g.edges[from].try_emplace(to, file + " -> " + header);
            }
        }
    }
    return g;
}

// The layer of a folder, or nothing when the table does not place it.
std::optional<size_t> layerOf(const std::string& folder) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        for (const std::string& pattern : kLayers[i])
            if (pattern == folder) return i;
    for (size_t i = 0; i < kLayers.size(); ++i)
        for (const std::string& pattern : kLayers[i])
            if (pattern.ends_with("/*") && folder.starts_with(pattern.substr(0, pattern.size() - 1))) return i;
    return std::nullopt;
}

// Every group of folders that include each other round in a circle (strongly connected, two or
// more), each with the includes that close it.
std::vector<std::vector<Edge>> cyclesOf(const Graph& g) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<Edge>> cycles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (auto it = g.edges.find(v); it != g.edges.end())
            for (const auto& [w, example] : it->second) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.contains(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        if (low[v] != index[v]) return;
        std::set<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.insert(w);
        } while (w != v);
        if (group.size() < 2) return;
        std::vector<Edge> inside;
        for (const std::string& a : group)
            if (auto it = g.edges.find(a); it != g.edges.end())
                for (const auto& [b, example] : it->second)
                    if (group.contains(b)) inside.push_back({a, b, example});
        cycles.push_back(inside);
    };
    for (const std::string& f : g.folders)
        if (!index.contains(f)) visit(f);
    return cycles;
}

// Includes that reach up to a higher layer, and folders the table does not place.
std::vector<std::string> layerFaults(const Graph& g) {
    std::vector<std::string> faults;
    std::set<std::string> all = g.folders;
    for (const auto& [from, tos] : g.edges)
        for (const auto& [to, example] : tos) all.insert(to);
    for (const std::string& f : all)
        if (!layerOf(f)) faults.push_back(f + " is in no layer: add it to the table in this test");
    for (const auto& [from, tos] : g.edges)
        for (const auto& [to, example] : tos) {
            const auto a = layerOf(from), b = layerOf(to);
            if (a && b && *b > *a) faults.push_back(from + " includes the higher layer's " + to + " (" + example + ")");
        }
    return faults;
}

std::string describe(const std::vector<std::vector<Edge>>& cycles) {
    std::ostringstream out;
    for (const auto& cycle : cycles) {
        out << "folders that include each other:\n";
        for (const Edge& e : cycle) out << "  " << e.from << " -> " << e.to << "  (" << e.example << ")\n";
    }
    return out.str();
}

TEST(Layers, NoFoldersOfTheSourcesIncludeEachOtherInACircle) {
    const Graph g = readIncludes(sourceDir());
    ASSERT_TRUE(g.folders.contains("engine/core") && g.folders.contains("game/level")) << "read no sources";
    const auto cycles = cyclesOf(g);
    EXPECT_TRUE(cycles.empty()) << describe(cycles);
}

TEST(Layers, EveryIncludeOfTheSourcesPointsDownTheLayers) {
    const auto faults = layerFaults(readIncludes(sourceDir()));
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

// The check itself finds what it is for, on a small tree made for it.
TEST(Layers, FindsACircleAndAnIncludeThatReachesUp) {
    TempFolder root;
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("engine/core/engine.hpp", "#include \"engine/physics/world.hpp\"\n#include <vector>\n");
    write("engine/physics/world.cpp", "  #  include \"engine/core/engine.hpp\"\n");
    write("game/level/level.cpp", "#include \"engine/core/engine.hpp\"\n#include \"frontend/ui/button.hpp\"\n");
    write("frontend/ui/button.hpp", "#include \"game/level/level.hpp\" // back down again\n");
    write("scenes/menu.cpp", "#include \"game/level/level.hpp\"\n#include \"glm/vec3.hpp\"\n");

    const Graph g = readIncludes(root.path());
    const auto cycles = cyclesOf(g);
    ASSERT_EQ(cycles.size(), 2u) << describe(cycles);
    std::set<std::set<std::string>> groups;
    for (const auto& cycle : cycles) {
        std::set<std::string> group;
        for (const Edge& e : cycle) group.insert(e.from);
        groups.insert(group);
    }
    EXPECT_EQ(groups,
              (std::set<std::set<std::string>>{{"engine/core", "engine/physics"}, {"frontend/ui", "game/level"}}));

    const auto faults = layerFaults(g);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0],
              "engine/core includes the higher layer's engine/physics "
              "(engine/core/engine.hpp -> engine/physics/world.hpp)");
    EXPECT_EQ(faults[1],
              "game/level includes the higher layer's frontend/ui "
              "(game/level/level.cpp -> frontend/ui/button.hpp)");

    write("scenes/odd.cpp", "#include \"tools/x/y.hpp\"\n#include \"engine/secret/z.hpp\"\n");
    const auto more = layerFaults(readIncludes(root.path()));
    EXPECT_NE(std::find(more.begin(), more.end(), "engine/secret is in no layer: add it to the table in this test"),
              more.end());
    EXPECT_NE(
        std::find_if(more.begin(), more.end(),
                     [](const std::string& f) { return f.starts_with("scenes includes the higher layer's tools/x"); }),
        more.end());
}

}  // namespace
}  // namespace jc::test
