#include "scenes/level_props.hpp"

#include "scenes/town_data.hpp"
#include "support/level_fixture.hpp"

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>

#include <set>
#include <string>

namespace jc::test {
namespace {

// The built meshes every object of the scene draws, shown or not.
void meshNames(const GameObject& object, std::set<std::string>& out) {
    if (const auto* r = object.getComponent<MeshRenderer>(); r && r->mesh) out.insert(r->mesh->name);
    if (const auto* s = object.getComponent<SkinnedMeshRenderer>(); s && s->mesh) out.insert(s->mesh->name);
    for (const auto& child : object.children()) meshNames(*child, out);
}

using LevelProps = LevelFixture;

// The drawing readies the models of the list ahead of the level; one the level shows but the
// list lacks would be built in the level's first frame.
TEST_F(LevelProps, TheReadiedModelsAreAllTheLevelShows) {
    std::set<std::string> listed;
    for (const auto& mesh : scenes::props::all()) {
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(listed.insert(mesh->name).second) << mesh->name << " listed twice";
    }
    for (int mode : {1, 2}) {
        startLevel({{"Mode", mode}, {mode == 1 ? "LevelIndex" : "LevelIndex2", 1}});
        std::set<std::string> shown;
        for (const auto& root : engine->activeScene()->roots()) meshNames(*root, shown);
        EXPECT_GT(shown.size(), 10u);
        for (const std::string& name : shown) EXPECT_TRUE(listed.count(name)) << "mode " << mode << ": " << name;
    }
}

// The snow field is cut out under the streets, where their paving hides it, and nowhere else:
// a cut where no street lies would show the sky through the ground.
TEST_F(LevelProps, TheSnowFieldIsCutUnderEveryStraightStreetAndNowhereElse) {
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    const GameObject* ground = engine->find("Town/Ground");
    ASSERT_NE(ground, nullptr);
    const MeshRenderer* r = ground->getComponent<MeshRenderer>();
    ASSERT_TRUE(r && r->mesh && r->mesh->parts.size() == 1);
    const glm::mat4 world = ground->transform().localToWorld();
    struct Cut {
        glm::vec2 lo, hi;
    };
    std::vector<Cut> cuts;
    for (const glm::vec4& h : r->mesh->holes) {
        const glm::vec3 a = world * glm::vec4(h.x, 0, h.y, 1), b = world * glm::vec4(h.z, 0, h.w, 1);
        cuts.push_back(
            {glm::min(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)), glm::max(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z))});
    }
    const auto& roads = scenes::gameTownData().roads;
    const auto paving = [](const scenes::TownRoad& road) {
        const glm::vec2 half = glm::abs(road.to - road.from) * 0.5f + glm::vec2(road.width * 0.5f);
        const glm::vec2 mid = (road.from + road.to) * 0.5f;
        return Cut{mid - half, mid + half};
    };
    for (const Cut& cut : cuts)
        EXPECT_TRUE(std::any_of(roads.begin(), roads.end(),
                                [&](const scenes::TownRoad& road) {
                                    const Cut p = paving(road);
                                    return glm::all(glm::greaterThan(cut.lo, p.lo)) &&
                                           glm::all(glm::lessThan(cut.hi, p.hi));
                                }))
            << "a cut at " << cut.lo.x << ", " << cut.lo.y << " lies under no street";
    for (const scenes::TownRoad& road : roads) {
        if (road.from.x != road.to.x && road.from.y != road.to.y) continue;
        const Cut p = paving(road);
        EXPECT_TRUE(std::any_of(
            cuts.begin(), cuts.end(),
            [&](const Cut& cut) { return glm::distance(cut.lo, p.lo) < 0.2f && glm::distance(cut.hi, p.hi) < 0.2f; }))
            << "the street from " << road.from.x << ", " << road.from.y << " keeps the snow under it";
    }
}

}  // namespace
}  // namespace jc::test
