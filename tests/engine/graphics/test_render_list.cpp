#include "engine/graphics/render_list.hpp"

#include "engine/driver/frame_driver.hpp"
#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jc::test {
namespace {

class RenderListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Town", [this](Scene& s) {
            scene = &s;
            for (const char* name : {"A", "B", "C", "D"}) s.create(name).addComponent<MeshRenderer>();
            street = &s.create("Street");
            street->createChild("Lamp").addComponent<Light>();
            street->createChild("Sign").addComponent<MeshRenderer>();
            auto& off = s.create("Off").addComponent<MeshRenderer>();
            off.setEnabled(false);
            hidden = &s.create("Hidden");
            hidden->addComponent<Camera>();
            hidden->setActive(false);
        });
        engine.registerScene("Empty", [](Scene&) {});
        driver.load("Town");
    }
    // The names of the objects on the list of a kind, in its order.
    std::vector<std::string> names(DrawableKind kind) {
        std::vector<std::string> out;
        for (const Drawable* d : list().of(kind))
            if (d) out.push_back(d->gameObject().name);
        return out;
    }
    RenderList& list() { return engine.extension<RenderList>(); }
    GameObject& object(const char* path) { return *engine.find(path); }

    Engine engine;
    FrameDriver driver{engine};
    Scene* scene = nullptr;
    // Lookups by name find only active objects.
    GameObject* street = nullptr;
    GameObject* hidden = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RenderListTest, HoldsWhatIsActiveAndEnabledByKindInTheOrderSwitchedOn) {
    EXPECT_EQ(names(DrawableKind::Mesh), (Names{"A", "B", "C", "D", "Sign"}));
    EXPECT_EQ(names(DrawableKind::Light), Names{"Lamp"});
    EXPECT_EQ(list().count(DrawableKind::Camera), 0u);
    EXPECT_EQ(list().count(DrawableKind::Mesh), 5u);

    // Switched off and on again, a drawable goes to the end; the others keep their order.
    object("B").getComponent<MeshRenderer>()->setEnabled(false);
    object("Off").getComponent<MeshRenderer>()->setEnabled(true);
    object("B").getComponent<MeshRenderer>()->setEnabled(true);
    EXPECT_EQ(names(DrawableKind::Mesh), (Names{"A", "C", "D", "Sign", "Off", "B"}));

    // An object deactivated takes its children's drawables off; active again, they return.
    street->setActive(false);
    EXPECT_EQ(names(DrawableKind::Light), Names{});
    EXPECT_EQ(names(DrawableKind::Mesh), (Names{"A", "C", "D", "Off", "B"}));
    street->setActive(true);
    EXPECT_EQ(names(DrawableKind::Light), Names{"Lamp"});
    hidden->setActive(true);
    EXPECT_EQ(names(DrawableKind::Camera), Names{"Hidden"});
}

TEST_F(RenderListTest, DestroyedDrawablesLeaveAndGapsCloseInOrder) {
    const uint64_t before = list().version();
    for (const char* name : {"A", "C", "D"}) destroy(object(name));
    driver.step();
    EXPECT_GT(list().version(), before);
    EXPECT_EQ(names(DrawableKind::Mesh), (Names{"B", "Sign"}));
    // Closed up: no empty places are left once a quarter of the list was gaps.
    EXPECT_EQ(list().of(DrawableKind::Mesh).size(), 2u);

    // A scene load takes the old scene's drawables off and puts the new one's on.
    driver.load("Empty");
    for (size_t kind = 0; kind < static_cast<size_t>(DrawableKind::Count); ++kind)
        EXPECT_EQ(list().count(static_cast<DrawableKind>(kind)), 0u) << "kind " << kind;
    driver.load("Town");
    EXPECT_EQ(names(DrawableKind::Mesh), (Names{"A", "B", "C", "D", "Sign"}));
}

}  // namespace
}  // namespace jc::test
