#include "scenes/level_props.hpp"

#include "support/level_fixture.hpp"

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

}  // namespace
}  // namespace jc::test
