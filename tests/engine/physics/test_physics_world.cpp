#include "engine/driver/frame_driver.hpp"
#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jc::test {
namespace {

// Writes "<trigger object> <- <entering object> (<tag>)" for each entry it receives.
class EntryLog : public Behaviour {
    JC_COMPONENT_INLINE(EntryLog)
public:
    std::vector<std::string>* lines = nullptr;
    bool switchOffTrigger = false;
    void OnTriggerEnter(Collider& other) override {
        lines->push_back(gameObject().name + " <- " + other.gameObject().name + " (" + other.gameObject().tag + ")");
        if (switchOffTrigger) getComponent<BoxCollider>()->setEnabled(false);
    }
};

// One physics step per frame, so each frame is one step.
class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("World", [this](Scene& s) { scene = &s; });
        driver.load("World");
    }
    GameObject& trigger(const std::string& name, glm::vec3 at, glm::vec3 size) {
        GameObject& g = scene->create(name);
        g.transform().localPosition = at;
        auto& box = g.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        auto& log = g.addComponent<EntryLog>();
        log.lines = &lines;
        return g;
    }
    GameObject& solidBox(const std::string& name, glm::vec3 at, glm::vec3 size, float yaw = 0.0f) {
        GameObject& g = scene->create(name);
        g.transform().localPosition = at;
        g.transform().localRotation = heading(yaw);
        g.addComponent<BoxCollider>().size = size;
        return g;
    }
    // A cart-like body: a 2 × 1.5 × 4 box on the ground.
    GameObject& cart(glm::vec3 at) {
        GameObject& g = scene->create("Cart");
        g.tag = "Player";
        g.transform().localPosition = at;
        g.addComponent<Rigidbody>();
        auto& box = g.addComponent<BoxCollider>();
        box.size = {2.0f, 1.5f, 4.0f};
        box.center = {0.0f, 0.75f, 0.0f};
        return g;
    }

    std::vector<std::string> lines;
    Engine engine;
    FrameDriver driver{engine, 0.02f};
    Scene* scene = nullptr;
};

TEST_F(PhysicsWorldTest, OneEntryPerVisitWithTheEnteringColliderAndItsTag) {
    trigger("Gate", {0, 1, 0}, {4, 4, 4});
    GameObject& mover = solidBox("Sled", {10, 1, 0}, {1, 1, 1});
    mover.tag = "Player";
    driver.step();
    EXPECT_TRUE(lines.empty());

    mover.transform().localPosition = {1, 1, 0};
    driver.step(5);  // staying inside, even while moving within, sends nothing more
    mover.transform().localPosition = {-1, 1, 0};
    driver.step(5);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gate <- Sled (Player)"}));

    mover.transform().localPosition = {10, 1, 0};
    driver.step();
    mover.transform().localPosition = {0, 1, 0};
    driver.step();
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PhysicsWorldTest, SwitchedOffTriggerSendsNothingAndSwitchingOnInsideIsAnEntry) {
    GameObject& gate = trigger("Gate", {0, 1, 0}, {4, 4, 4});
    GameObject& mover = solidBox("Sled", {10, 1, 0}, {1, 1, 1});
    gate.getComponent<BoxCollider>()->setEnabled(false);
    driver.step();
    mover.transform().localPosition = {0, 1, 0};
    driver.step(3);
    EXPECT_TRUE(lines.empty());

    gate.getComponent<BoxCollider>()->setEnabled(true);
    driver.step(3);
    EXPECT_EQ(lines.size(), 1u);

    // An inactive object's colliders do not exist for physics; activating it inside enters again.
    mover.setActive(false);
    driver.step(3);
    mover.setActive(true);
    driver.step(3);
    EXPECT_EQ(lines.size(), 2u);

    // The trigger's own components switched off do not hear entries, the collider still counts.
    gate.getComponent<EntryLog>()->setEnabled(false);
    mover.transform().localPosition = {10, 1, 0};
    driver.step();
    mover.transform().localPosition = {0, 1, 0};
    driver.step();
    EXPECT_EQ(lines.size(), 2u);
}

// The world hears of what moves instead of looking at every collider each step: each way of
// changing a collider's place or shape (its settings, its transform, a grandparent's, its parent
// itself) must show at the next step as an entry into the gate at the origin.
TEST_F(PhysicsWorldTest, EveryChangeOfAColliderShowsAtTheNextStep) {
    struct Objects {
        GameObject &gate, &crate, &holder, &hand, &far;
    };
    struct Case {
        const char* name;
        std::function<void(Objects&)> setUp, change;
    };
    const auto nothing = [](Objects&) {};
    const std::vector<Case> cases{
        {"trigger flag set on a solid inside another",
         [](Objects& o) {
             o.gate.getComponent<BoxCollider>()->isTrigger = false;
             o.crate.transform().localPosition = {1, 1, 0};
         },
         [](Objects& o) { o.gate.getComponent<BoxCollider>()->isTrigger = true; }},
        {"centre", nothing,
         [](Objects& o) {
             o.crate.getComponent<BoxCollider>()->center = {-6, 0, 0};
         }},
        {"size", nothing,
         [](Objects& o) {
             o.crate.getComponent<BoxCollider>()->size = {13, 1, 1};
         }},
        {"radius", nothing, [](Objects& o) { o.far.getComponent<SphereCollider>()->radius = 12.0f; }},
        {"own position", nothing,
         [](Objects& o) {
             o.crate.transform().localPosition = {1, 1, 0};
         }},
        {"a grandparent's position", nothing,
         [](Objects& o) {
             o.holder.transform().localPosition = {6, 0, 0};
         }},
        {"a grandparent's rotation", nothing, [](Objects& o) { o.holder.transform().localRotation = heading(180.0f); }},
        {"moved under another parent, keeping its local pose", nothing,
         [](Objects& o) { o.crate.transform().setParent(&o.hand.transform(), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        GameObject& gate = trigger("Gate", {0, 1, 0}, {2, 2, 2});
        GameObject& crate = solidBox("Crate", {6, 1, 0}, {1, 1, 1});
        // Holder (at x = -6) / Arm / Hand / Far, a ball 6 m further out along -x: at the origin
        // once the holder turns round or moves to x = 6.
        GameObject& holder = scene->create("Holder");
        holder.transform().localPosition = {-6, 0, 0};
        GameObject& hand = holder.createChild("Arm").createChild("Hand");
        GameObject& far = hand.createChild("Far");
        far.transform().localPosition = {-6, 1, 0};
        far.addComponent<SphereCollider>().radius = 0.5f;
        Objects o{gate, crate, holder, hand, far};
        c.setUp(o);
        driver.step(2);
        ASSERT_TRUE(lines.empty());
        c.change(o);
        driver.step();
        EXPECT_EQ(lines.size(), 1u);
        for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("Gate <- ")) << line;
        destroy(gate);
        destroy(crate);
        destroy(holder);
        driver.step();
    }
}

// The first wall a segment enters, as the chase camera asks: solids of no body only, the nearest
// first, none for a segment that passes by.
TEST_F(PhysicsWorldTest, ASegmentFindsTheNearestStaticSolidItEnters) {
    GameObject& wall = scene->create("Wall");
    wall.transform().localPosition = {0, 0, 10};
    wall.addComponent<BoxCollider>().size = {4, 4, 2};  // faces at z 9 and 11
    GameObject& post = scene->create("Post");
    post.transform().localPosition = {0, 0, 5};
    post.addComponent<SphereCollider>().radius = 1.0f;  // from z 4
    trigger("Gate", {0, 0, 2}, {4, 4, 1});
    GameObject& cart = scene->create("Cart");
    cart.transform().localPosition = {0, 0, 3};
    cart.addComponent<BoxCollider>().size = {2, 2, 2};
    cart.addComponent<Rigidbody>().isKinematic = true;
    driver.step();
    PhysicsWorld& physics = engine.physics();
    struct Case {
        glm::vec3 from, to;
        std::optional<float> hit;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 20}, 0.2f}, Case{{3, 0, 0}, {3, 0, 20}, std::nullopt},
                          Case{{1.5f, 0, 0}, {1.5f, 0, 20}, 0.45f}, Case{{0, 0, 10}, {0, 0, 20}, 0.0f},
                          Case{{0, 0, 0}, {0, 0, 3.5f}, std::nullopt}, Case{{5, 0, 10}, {-5, 0, 10}, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.z << " to " << c.to.x << "," << c.to.z);
        const auto hit = physics.firstStaticHit(c.from, c.to);
        ASSERT_EQ(hit.has_value(), c.hit.has_value());
        if (hit) {
            EXPECT_NEAR(*hit, *c.hit, 1e-4f);
        }
    }
}

TEST_F(PhysicsWorldTest, HeightCountsForTriggers) {
    trigger("HighGate", {0, 20, 0}, {4, 4, 4});
    GameObject& c = cart({-10, 0, 0});
    c.getComponent<Rigidbody>()->velocity = {10, 0, 0};
    driver.step(100);
    EXPECT_GT(c.transform().position().x, 5.0f);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsWorldTest, TriggerFiresForSegmentsTurnedUnderItByTheirParent) {
    // A wheel standing upright (turning about its z axis) with eight segments, under a pointer.
    GameObject& ring = scene->create("Ring");
    for (int i = 0; i < 8; ++i) {
        GameObject& seg = ring.createChild("Segment" + std::to_string(i));
        seg.tag = "Seg";
        seg.transform().localRotation = eulerZXY({0, 0, 45.0f * static_cast<float>(i)});
        seg.transform().localPosition = seg.transform().localRotation.get() * glm::vec3(0, 4, 0);
        seg.addComponent<BoxCollider>().size = {1.0f, 1.0f, 0.2f};
    }
    trigger("Pointer", {0, 4.8f, 0}, {0.5f, 1.0f, 0.5f});
    driver.step();
    ASSERT_EQ(lines, (std::vector<std::string>{"Pointer <- Segment0 (Seg)"}));

    // One full turn in 3° steps: every segment passes the pointer once, Segment0 again at the end.
    for (int k = 1; k <= 120; ++k) {
        ring.transform().localRotation = eulerZXY({0, 0, -3.0f * static_cast<float>(k)});
        driver.step();
    }
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "Pointer <- Segment1 (Seg)");
    EXPECT_EQ(lines[7], "Pointer <- Segment7 (Seg)");
    EXPECT_EQ(lines[8], "Pointer <- Segment0 (Seg)");
}

TEST_F(PhysicsWorldTest, BodyEntersTriggersButNeverItsOwn) {
    GameObject& c = cart({-10, 0, 0});
    GameObject& sensor = c.createChild("Sensor");
    auto& own = sensor.addComponent<SphereCollider>();
    own.isTrigger = true;
    own.radius = 3.0f;
    sensor.addComponent<EntryLog>().lines = &lines;
    trigger("Gate", {0, 1, 0}, {2, 4, 2});
    c.getComponent<Rigidbody>()->velocity = {8, 0, 0};
    driver.step(150);
    // The wide sensor meets the gate first: both hear of it, in the order they were enabled;
    // then the cart's box enters the gate. The sensor never hears of its own cart.
    EXPECT_EQ(lines, (std::vector<std::string>{"Sensor <- Gate (Untagged)", "Gate <- Sensor (Untagged)",
                                               "Gate <- Cart (Player)"}));
}

TEST_F(PhysicsWorldTest, TriggerSwitchedOffByItsFirstEntryDropsTheEntriesAfterIt) {
    GameObject& gate = trigger("House", {0, 1, 0}, {4, 4, 4});
    gate.getComponent<EntryLog>()->switchOffTrigger = true;
    GameObject& c = cart({10, 0, 0});
    GameObject& front = c.createChild("Front");
    front.transform().localPosition = {0, 0.5f, 1.5f};
    front.addComponent<SphereCollider>().radius = 0.5f;
    driver.step();
    c.transform().localPosition = {0, 0, 0};  // both colliders enter in the same step
    driver.step(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"House <- Cart (Player)"}));
}

TEST_F(PhysicsWorldTest, FaultInAnEntryHandlerIsLoggedAndTheOthersStillRun) {
    struct Faulty : Behaviour {
        JC_COMPONENT_INLINE(Faulty)
    public:
        void OnTriggerEnter(Collider&) override { throw ScriptError("deliberate"); }
    };
    GameObject& gate = trigger("Gate", {0, 1, 0}, {4, 4, 4});
    gate.addComponent<Faulty>();
    trigger("Gate2", {0, 1, 0}, {1, 1, 1});
    solidBox("Sled", {0, 1, 0}, {1, 1, 1});
    driver.step();
    EXPECT_EQ(engine.log().count("script error in Faulty.OnTriggerEnter on 'Gate': deliberate"), 2);
    // Gate2 also overlaps Gate: triggers see each other.
    EXPECT_EQ(lines, (std::vector<std::string>{"Gate <- Gate2 (Untagged)", "Gate <- Sled (Untagged)",
                                               "Gate2 <- Gate (Untagged)", "Gate2 <- Sled (Untagged)"}));
}

TEST_F(PhysicsWorldTest, CartCannotPassAWallAndSlidesAlongIt) {
    // A wall along z at x = 5, and a cart driving at it at 45°.
    solidBox("Wall", {5.5f, 1, 0}, {1, 2, 200});
    GameObject& c = cart({0, 0, 0});
    auto& body = *c.getComponent<Rigidbody>();
    for (int i = 0; i < 200; ++i) {
        body.velocity = {10, 0, 10};
        driver.step();
    }
    const glm::vec3 p = c.transform().position();
    EXPECT_LE(p.x, 4.0f + 1e-3f);  // cart half width 1, wall face at 5
    EXPECT_GT(p.x, 3.9f);
    EXPECT_GT(p.z, 35.0f);  // it slid along the wall
    EXPECT_NEAR(body.velocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(body.velocity.z, 10.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, FastBodyDoesNotTunnelThroughAThinWall) {
    struct Case {
        float speed;
        float thickness;
        float yaw;
    };
    for (const Case& k : {Case{25, 0.2f, 0}, Case{60, 0.1f, 0}, Case{40, 0.2f, 30}}) {
        SCOPED_TRACE(k.speed);
        GameObject& wall = solidBox("Wall", {0, 1, 20}, {400, 2, k.thickness}, k.yaw);
        GameObject& c = cart({0, 0, 0});
        auto& body = *c.getComponent<Rigidbody>();
        for (int i = 0; i < 100; ++i) {
            body.velocity = {0, 0, k.speed};
            driver.step();
        }
        EXPECT_LT(wall.transform().inverseTransformPoint(c.transform().position()).z, 0.0f);
        destroy(wall);
        destroy(c);
        driver.step();
    }
}

TEST_F(PhysicsWorldTest, KerbsAndHighBeamsDoNotStopACart) {
    solidBox("Kerb", {0, 0.1f, 10}, {20, 0.2f, 1});
    solidBox("Beam", {0, 4, 20}, {20, 1, 1});
    GameObject& c = cart({0, 0, 0});
    for (int i = 0; i < 150; ++i) {
        c.getComponent<Rigidbody>()->velocity = {0, 0, 10};
        driver.step();
    }
    EXPECT_NEAR(c.transform().position().z, 30.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, RoundCollidersStopBodiesToo) {
    GameObject& tree = scene->create("Tree");
    tree.transform().localPosition = {0, 0, 10};
    tree.addComponent<SphereCollider>().radius = 1.0f;
    GameObject& ball = scene->create("Ball");
    ball.addComponent<Rigidbody>();
    ball.addComponent<SphereCollider>().radius = 0.5f;
    for (int i = 0; i < 100; ++i) {
        ball.getComponent<Rigidbody>()->velocity = {0, 0, 10};
        driver.step();
    }
    EXPECT_NEAR(ball.transform().position().z, 8.5f, 1e-3f);
}

TEST_F(PhysicsWorldTest, KinematicBodyIsNotMovedOrPushed) {
    GameObject& c = cart({0, 0, 0});
    auto& body = *c.getComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = {5, 0, 0};
    body.addForce({0, 0, 100}, ForceMode::Impulse);
    // A traffic car moved by its transform drives right through it.
    GameObject& car = solidBox("Traffic", {-6, 1, 0}, {2, 2, 4});
    for (int i = 0; i < 60; ++i) {
        car.transform().localPosition += glm::vec3(0.2f, 0.0f, 0.0f);
        driver.step();
    }
    EXPECT_EQ(c.transform().position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(body.velocity, glm::vec3(0.0f));

    // Out of kinematic, the same car pushes it aside.
    body.isKinematic = false;
    car.transform().localPosition = {-6, 1, 0};
    for (int i = 0; i < 40; ++i) {
        car.transform().localPosition += glm::vec3(0.2f, 0.0f, 0.0f);
        driver.step();
    }
    EXPECT_GT(c.transform().position().x, 2.5f);
}

TEST_F(PhysicsWorldTest, DragAndTurning) {
    GameObject& c = cart({0, 0, 0});
    auto& body = *c.getComponent<Rigidbody>();
    body.drag = 10.0f;
    body.angularDrag = 0.0f;
    body.velocity = {0, 0, 20};
    body.angularVelocity = 90.0f;  // degrees per second
    driver.step(50);
    EXPECT_LT(glm::length(body.velocity), 0.005f);  // 20 / 1.2^50
    EXPECT_NEAR(c.transform().eulerAngles().y, 90.0f, 0.01f);
    // The body turned and moved only in the ground plane.
    EXPECT_EQ(c.transform().position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, BrokenNumbersStopNothingElse) {
    GameObject& lost = solidBox("Lost", {NAN, 0, 0}, {1, 1, 1});
    trigger("Gate", {0, 1, 0}, {4, 4, 4});
    GameObject& c = cart({0, 0, -10});
    auto& body = *c.getComponent<Rigidbody>();
    body.velocity = {NAN, 0, INFINITY};
    driver.step(3);
    EXPECT_EQ(body.velocity, glm::vec3(0.0f));
    body.velocity = {0, 0, 10};
    driver.step(100);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gate <- Cart (Player)"}));
    lost.transform().localPosition = {0, 1, 0};
    driver.step();
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PhysicsWorldTest, GroundSlabCoveringTheTownStillCollidesAndTriggers) {
    GameObject& slab = trigger("Town", {0, -0.5f, 0}, {2000, 1.2f, 2000});
    (void)slab;
    GameObject& c = cart({300, 0, 300});
    driver.step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Town <- Cart (Player)"}));
    EXPECT_NEAR(c.getComponent<BoxCollider>()->bounds().center().x, 300.0f, 1e-3f);
}

}  // namespace
}  // namespace jc::test
