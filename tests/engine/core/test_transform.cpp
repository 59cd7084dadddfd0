#include "engine/core/transform.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace jc::test {
namespace {

// A small rig: a root "Cart" moved, turned a quarter to the right and doubled in size, with a
// "Seat" on it and a "Sack" on the seat; a separate root "Pole" and an inactive root "Shed".
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Rig", [](Scene& s) {
            auto& cart = s.create("Cart");
            cart.transform().localPosition = {10, 0, 0};
            cart.transform().setLocalEulerAngles({0, 90, 0});
            cart.transform().localScale = glm::vec3(2.0f);
            auto& seat = cart.createChild("Seat");
            seat.transform().localPosition = {0, 1, 1};
            seat.createChild("Sack").transform().localPosition = {0, 0, 1};
            s.create("Pole").transform().localPosition = {0, 5, 0};
            s.create("Shed").setActive(false);
        });
        driver.load("Rig");
        driver.step();
    }
    Transform& t(const std::string& path) { return driver.object(path).transform(); }

    static void expectNear(glm::vec3 got, glm::vec3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }

    Engine engine;
    FrameDriver driver{engine, 0.02f};
};

// A positive heading turns +Z toward +X; the parent's scale and turn carry into the children.
TEST_F(TransformTest, TheWorldPoseComesFromTheParents) {
    const struct {
        const char* path;
        glm::vec3 position, forward;
    } cases[] = {
        {"Cart", {10, 0, 0}, {1, 0, 0}},
        {"Cart/Seat", {12, 2, 0}, {1, 0, 0}},
        {"Cart/Seat/Sack", {14, 2, 0}, {1, 0, 0}},
        {"Pole", {0, 5, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        expectNear(t(c.path).position(), c.position);
        expectNear(t(c.path).forward(), c.forward);
    }
    expectNear(t("Cart/Seat").right(), {0, 0, -1});
    expectNear(t("Cart/Seat").lossyScale(), glm::vec3(2.0f));
    expectNear(t("Cart/Seat").eulerAngles(), {0, 90, 0});
}

// The local matrix is kept between reads; every way of changing a pose must show in the next
// read, down to the children, and a pose assigned back to what it was reads the same again.
TEST_F(TransformTest, EveryPoseChangeShowsInTheNextWorldPose) {
    Transform& seat = t("Cart/Seat");
    const struct {
        const char* change;
        std::function<void(Transform&)> apply;
    } cases[] = {
        {"position assigned",
         [](Transform& x) {
             x.localPosition = {1, 2, 3};
         }},
        {"position added to", [](Transform& x) { x.localPosition += glm::vec3(0.5f, 0, 0); }},
        {"rotation assigned", [](Transform& x) { x.localRotation = glm::angleAxis(0.3f, glm::vec3(0, 1, 0)); }},
        {"scale assigned", [](Transform& x) { x.localScale = glm::vec3(3.0f); }},
        {"world position set",
         [](Transform& x) {
             x.setPosition({-4, 0, 7});
         }},
        {"turned",
         [](Transform& x) {
             x.rotate({0, 45, 0});
         }},
        {"moved along",
         [](Transform& x) {
             x.translate({0, 0, 2});
         }},
        {"euler angles set",
         [](Transform& x) {
             x.setLocalEulerAngles({10, 20, 30});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Transform& cart = t("Cart");
        const glm::vec3 before = t("Cart/Seat/Sack").position();
        const glm::vec3 pos = cart.localPosition;
        const glm::quat rot = cart.localRotation;
        const glm::vec3 scale = cart.localScale;
        c.apply(cart);
        const glm::mat4 made = glm::scale(
            glm::translate(glm::mat4(1.0f), cart.localPosition.get()) * glm::mat4_cast(cart.localRotation.get()),
            cart.localScale.get());
        EXPECT_EQ(cart.localMatrix(), made);
        expectNear(t("Cart/Seat/Sack").position(), glm::vec3(made * seat.localMatrix() * glm::vec4(0, 0, 1, 1)));
        cart.localPosition = pos;
        cart.localRotation = rot;
        cart.localScale = scale;
        expectNear(t("Cart/Seat/Sack").position(), before);
    }
}

// World matrices are kept between reads too: a write anywhere up the chain, or a new parent,
// must show in the next read of both the matrix and its inverse, one after the other.
TEST_F(TransformTest, KeptWorldMatricesFollowEveryAncestorAndANewParent) {
    Transform& sack = t("Cart/Seat/Sack");
    const struct {
        const char* change;
        std::function<void()> apply;
        glm::vec3 sackAt;
    } cases[] = {
        {"the grandparent moved",
         [this] {
             t("Cart").localPosition = {20, 0, 0};
         },
         {24, 2, 0}},
        {"the parent moved",
         [this] {
             t("Cart/Seat").localPosition = {0, 2, 1};
         },
         {24, 4, 0}},
        {"the parent put under the pole, keeping its local pose",
         [this] { t("Cart/Seat").setParent(&t("Pole"), false); },
         {0, 7, 2}},
        {"the pole turned",
         [this] {
             t("Pole").setLocalEulerAngles({0, 180, 0});
         },
         {0, 7, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        (void)sack.localToWorld();
        (void)sack.worldToLocal();
        c.apply();
        expectNear(glm::vec3(sack.localToWorld()[3]), c.sackAt);
        expectNear(glm::vec3(sack.worldToLocal() * glm::vec4(c.sackAt, 1.0f)), glm::vec3(0.0f));
    }

    // Two parents written as often as each other: only the move itself tells the chains apart.
    Scene& scene = *engine.activeScene();
    GameObject& left = scene.create("Left");
    left.transform().localPosition = {-5, 0, 0};
    GameObject& right = scene.create("Right");
    right.transform().localPosition = {5, 0, 0};
    Transform& box = left.createChild("Box").transform();
    (void)box.localToWorld();
    (void)box.worldToLocal();
    box.setParent(&right.transform(), false);
    expectNear(glm::vec3(box.localToWorld()[3]), {5, 0, 0});
    expectNear(glm::vec3(box.worldToLocal() * glm::vec4(5, 0, 0, 1)), glm::vec3(0.0f));
}

TEST_F(TransformTest, PointsGoThereAndBackAndWorldMovesKeepTheWorldPose) {
    Transform& seat = t("Cart/Seat");
    const glm::vec3 local(0.5f, -1.0f, 3.0f);
    expectNear(seat.inverseTransformPoint(seat.transformPoint(local)), local);
    expectNear(seat.transformDirection({0, 0, 1}), {1, 0, 0});

    seat.setPosition({0, 0, 0});
    expectNear(seat.position(), {0, 0, 0});
    expectNear(seat.localPosition, {0, 0, -5});  // 10 behind the cart, in its doubled units
    seat.translate({0, 0, 1});                   // along its own forward, which is world +X
    expectNear(seat.position(), {1, 0, 0});
    seat.translate({0, 0, 1}, Space::World);
    expectNear(seat.position(), {1, 0, 1});

    seat.setEulerAngles({0, 0, 0});
    expectNear(seat.forward(), {0, 0, 1});
    expectNear(seat.localEulerAngles(), {0, 270, 0});  // angles read 0 to 360
    seat.rotate({0, 90, 0}, Space::World);
    expectNear(seat.forward(), {1, 0, 0});

    seat.lookAt(seat.position() + glm::vec3(0, 0, -4));
    expectNear(seat.forward(), {0, 0, -1});
    expectNear(seat.up(), {0, 1, 0});
    seat.lookAt(seat.position());  // no direction: the pose stays
    expectNear(seat.forward(), {0, 0, -1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform& sack = t("Cart/Seat/Sack");
    sack.setParent(&t("Pole"));
    EXPECT_EQ(sack.parent(), &t("Pole"));
    expectNear(sack.position(), {14, 2, 0});
    expectNear(sack.forward(), {1, 0, 0});
    expectNear(sack.lossyScale(), glm::vec3(2.0f));
    EXPECT_EQ(t("Cart/Seat").childCount(), 0);

    sack.setParent(nullptr, false);  // to the roots, keeping its local pose
    EXPECT_EQ(sack.parent(), nullptr);
    expectNear(sack.position(), sack.localPosition);

    // Under an inactive parent it is inactive too; back out, active again.
    sack.setParent(&t("Shed"));
    EXPECT_FALSE(sack.gameObject().activeInHierarchy());
    sack.setParent(nullptr);
    EXPECT_TRUE(sack.gameObject().activeInHierarchy());
}

TEST_F(TransformTest, AnObjectCannotGoUnderItsOwnDescendant) {
    EXPECT_THROW(t("Cart").setParent(&t("Cart/Seat/Sack")), ScriptError);
    EXPECT_EQ(t("Cart").parent(), nullptr);
    EXPECT_EQ(&t("Cart").find("Seat/Sack")->gameObject(), &driver.object("Cart/Seat/Sack"));
}

TEST_F(TransformTest, ChildrenAreFoundByIndexAndPathAndReordered) {
    Transform& cart = t("Cart");
    auto& seat = cart.child(0);
    cart.gameObject().createChild("Bell");
    cart.gameObject().createChild("Lamp");
    const auto order = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < cart.childCount(); ++i) names.push_back(cart.child(i).gameObject().name);
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"Seat", "Bell", "Lamp"}));
    const struct {
        const char* who;
        int to;
        std::vector<std::string> order;
    } moves[] = {
        {"Seat", 2, {"Bell", "Lamp", "Seat"}},
        {"Seat", 0, {"Seat", "Bell", "Lamp"}},
        {"Lamp", -5, {"Lamp", "Seat", "Bell"}},  // clamped to the first place
        {"Lamp", 99, {"Seat", "Bell", "Lamp"}},  // and to the last
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::string(m.who) + " to " + std::to_string(m.to));
        Transform& who = *cart.find(m.who);
        who.setSiblingIndex(m.to);
        EXPECT_EQ(order(), m.order);
        EXPECT_EQ(who.siblingIndex(),
                  static_cast<int>(std::find(m.order.begin(), m.order.end(), m.who) - m.order.begin()));
    }
    EXPECT_EQ(&seat, cart.find("Seat"));
    EXPECT_EQ(cart.find("Seat/Nothing"), nullptr);
    EXPECT_EQ(cart.find("Sack"), nullptr) << "a path starts at the children";
    EXPECT_EQ(cart.find(""), &cart);
    EXPECT_THROW(cart.child(3), ScriptError);
    EXPECT_THROW(cart.child(-1), ScriptError);
}

}  // namespace
}  // namespace jc::test
