// The seven carts' models as the scenes build them: each keeps within its cart's collider, the
// garage shows the same model the level drives, and each cart is what its name says.
#include "frontend/scene/mesh_library.hpp"

#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/cart_data.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/scenes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace jc::test {
using namespace jc::scenes;
namespace {

// A scene built by the game's own builder, with the host the tests use.
class BuiltScene {
public:
    explicit BuiltScene(const char* name) {
        HostApp::setCurrent(&host_);
        registerGameScenes(engine_);
        engine_.store().setInt(keys::kMode, 1);
        engine_.store().setInt(keys::kLevelIndex, 1);
        engine_.loadSceneNow(name);
    }
    ~BuiltScene() { HostApp::setCurrent(nullptr); }
    GameObject& object(const std::string& path) const {
        GameObject* found = engine_.activeScene()->findPath(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }

private:
    ScriptedHost host_;
    mutable Engine engine_;
};

// Every drawn mesh under `root` (the root's own too), whatever is shown now.
void forEachMesh(const GameObject& root, const std::function<void(const GameObject&, const Mesh&)>& visit) {
    if (const auto* r = root.getComponent<MeshRenderer>(); r && r->mesh) visit(root, *r->mesh);
    if (const auto* r = root.getComponent<SkinnedMeshRenderer>(); r && r->mesh) visit(root, *r->mesh);
    for (const auto& child : root.children()) forEachMesh(*child, visit);
}

TEST(CartModels, EveryCartAndItsTeamKeepWithinTheCartsColliderAndItsTurningRoom) {
    BuiltScene level(scenes::kLevel);
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(testing::Message() << "cart " << n);
        GameObject& cart = level.object("Carts/Cart" + std::to_string(n));
        const auto* box = cart.getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        const glm::vec3 lo = box->center.get() - box->size.get() * 0.5f,
                        hi = box->center.get() + box->size.get() * 0.5f;
        const glm::mat4 toCart = cart.transform().worldToLocal();
        int meshes = 0;
        forEachMesh(cart, [&](const GameObject& o, const Mesh& mesh) {
            if (o.name == "Dust") return;  // the snow kicked up behind the team
            ++meshes;
            const glm::mat4 place = toCart * o.transform().localToWorld();
            glm::vec3 least(1e9f), most(-1e9f);
            float reach = 0.0f;
            for (const Vertex& v : MeshLibrary::build(mesh).vertices) {
                const glm::vec3 p(place * glm::vec4(v.position, 1.0f));
                least = glm::min(least, p);
                most = glm::max(most, p);
                reach = std::max(reach, glm::length(glm::vec2(p.x, p.z) - glm::vec2(kCartMiddle.x, kCartMiddle.z)));
            }
            const float slack = 0.02f;
            EXPECT_GE(least.x, lo.x - slack) << o.name;
            EXPECT_LE(most.x, hi.x + slack) << o.name;
            EXPECT_GE(least.z, lo.z - slack) << o.name;
            EXPECT_LE(most.z, hi.z + slack) << o.name;
            EXPECT_GE(least.y, -slack) << o.name << " is under the road";
            EXPECT_LE(most.y, kCartHeight) << o.name;
            EXPECT_LE(reach, kCartReach) << o.name;
        });
        EXPECT_GE(meshes, 2) << "a cart is its body and Santa at least";
    }
}

// The garage's cart n and the level's cart n, as the meshes each draws and where.
TEST(CartModels, TheGarageShowsTheModelTheLevelDrives) {
    const auto drawn = [](const GameObject& cart) {
        std::map<std::string, std::string> out;  // object name → mesh name
        for (const auto& child : cart.children())
            forEachMesh(*child, [&](const GameObject& o, const Mesh& mesh) {
                if (&o == child.get()) out[o.name] = mesh.name;
            });
        return out;
    };
    BuiltScene menu(scenes::kMainMenu);
    std::vector<std::map<std::string, std::string>> garage;
    for (int n = 0; n < 7; ++n) garage.push_back(drawn(menu.object("Showroom/Carts/Cart" + std::to_string(n))));
    BuiltScene level(scenes::kLevel);
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(testing::Message() << "cart " << n);
        auto driven = drawn(level.object("Carts/Cart" + std::to_string(n)));
        driven.erase("Breaklight");  // lit by the brake pedal in the level only
        EXPECT_EQ(garage[static_cast<size_t>(n)], driven);
        EXPECT_EQ(driven.at("Driver"), "seated_santa");
    }
}

// What pulls each cart, by its name in data/carts.json: the jeep, the van and the racer are
// motor carts; the reindeer carts, the white wolf hunter and the white bear have their animals.
TEST(CartModels, EachCartLooksLikeItsName) {
    struct Team {
        const char* cart;
        const char* animal;
        int count;
    };
    const Team teams[] = {{"Monster Jeep", "", 0},
                          {"Four-Seat Van", "", 0},
                          {"Vixen Reindeer Cart", "Reindeer", 2},
                          {"Volt Speed Racer", "", 0},
                          {"Spencer Reindeer Cart", "Reindeer", 4},
                          {"White Wolf Hunter", "Wolf", 4},
                          {"Angry White Bear", "Bear", 1}};
    std::set<std::string> bodies;
    for (int n = 0; n < 7; ++n) {
        const Team& want = teams[n];
        SCOPED_TRACE(want.cart);
        ASSERT_EQ(gameCartData().carts.at(static_cast<size_t>(n)).nameEn, want.cart);
        const CartLook& look = cartLook(n);
        bodies.insert(look.body->name);
        ASSERT_EQ(static_cast<int>(look.team.size()), want.count);
        for (const TeamMember& member : look.team) EXPECT_TRUE(member.name.starts_with(want.animal)) << member.name;
    }
    EXPECT_EQ(bodies.size(), 7u) << "two carts share a model";
}

}  // namespace
}  // namespace jc::test
