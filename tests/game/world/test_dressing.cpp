// The scene dressing and the cameras: string lights, lines, scrolling textures, random variants,
// eased and aimed cameras, and the chase camera.
#include "engine/driver/frame_driver.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/camera_target.hpp"
#include "game/world/lerp_camera_on_start.hpp"
#include "game/world/level_selection_randomly.hpp"
#include "game/world/light_panal.hpp"
#include "game/world/line.hpp"
#include "game/world/loopbg.hpp"
#include "game/world/zarn_car_camera.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace jc::test {
namespace {

// Gives each test its own engine and small scenes built in code, so a test holds just the
// components it is about.
class DressingTest : public ::testing::Test {
protected:
    // Builds a scene with `fill` and loads it.
    void build(std::function<void(Scene&)> fill) {
        // The string-light test comes here once per case under the same scene name, so each load
        // has to use the newest fill.
        engine.registerScene("Dressing", std::move(fill));
        driver.load("Dressing");
    }
    template <class T>
    T& the(const std::string& path) {
        return driver.component<T>(path);
    }

    // Declared before the driver, which is constructed from it; members are destroyed in reverse,
    // so the driver goes first.
    Engine engine;
    FrameDriver driver{engine, 0.02f};
};

TEST_F(DressingTest, StringLightsChaseFourApartAndOneLightFlipsOnEveryCall) {
    struct Case {
        int lights;
        double seconds;
        std::vector<bool> shown;  // after that long
    };
    // 0.1 s: the first cursor flips light 0; 0.5 s: it has passed four lights and the second
    // cursor flips light 0 back; one light alone flips on every call of every cursor.
    const Case cases[] = {
        {6, 0.1, {false, true, true, true, true, true}},
        {6, 0.5, {true, false, false, false, false, true}},
        {1, 0.3, {false}},  // three flips by the first cursor
        {1, 0.5, {true}},   // five flips of the first plus one of the second
    };
    // Six lights at 0.5 s: five calls of the first cursor turn lights 0 to 4 off, the second
    // cursor's first call turns light 0 on again, and light 5 has not been reached. One light at
    // 0.5 s gets 5 + 1 = 6 flips, an even number, so it is lit.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lights) + " lights after " + std::to_string(c.seconds));
        build([&](Scene& s) {
            auto& string = s.create("String");
            auto& chase = string.addComponent<LightPanal>();
            for (int i = 0; i < c.lights; ++i) chase.LightsChili.push_back(s.create("L" + std::to_string(i), &string));
        });
        // The repeating calls are timed from the start, so the start gets a frame of its own
        // before the case's seconds are counted.
        driver.step();  // the start
        driver.runFor(c.seconds);
        for (int i = 0; i < c.lights; ++i)
            EXPECT_EQ(driver.object("String/L" + std::to_string(i)).activeSelf(), c.shown[static_cast<size_t>(i)]) << i;
        const auto& chase = the<LightPanal>("String");
        // On a string of one light every cursor has to wrap back to 0. Adding the three fields
        // checks them together, which works as long as none of them goes negative.
        if (c.lights == 1) {
            EXPECT_EQ(chase.lightIndex + chase.Index + chase.repeat, 0);
        }
    }
}

TEST_F(DressingTest, ALineFollowsItsEndsAndKeepsItsPointsWhenOneIsGone) {
    build([](Scene& s) {
        auto& a = s.create("A");
        auto& b = s.create("B");
        b.transform().localPosition = {4, 0, 0};
        auto& rein = s.create("Rein");
        auto& line = rein.addComponent<Line>();
        line.gameObject1 = a;
        line.gameObject2 = b;
        line.line = rein.addComponent<LineRenderer>();
    });
    // Moved after the load, so the point can read (1, 2, 3) only if the line follows its ends
    // while running.
    driver.object("A").transform().localPosition = {1, 2, 3};
    driver.step();
    // A reference into the component, so the checks after the second step read the live points and
    // not a copy.
    auto& points = the<LineRenderer>("Rein").positions;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], glm::vec3(1, 2, 3));
    EXPECT_EQ(points[1], glm::vec3(4, 0, 0));
    // With one end gone the whole line holds still: point 0 stays at (1, 2, 3) although A, which
    // still exists, moves to (9, 9, 9).
    the<Line>("Rein").gameObject2.reset();
    driver.object("A").transform().localPosition = {9, 9, 9};
    driver.step();
    EXPECT_EQ(points[0], glm::vec3(1, 2, 3));
    EXPECT_EQ(points[1], glm::vec3(4, 0, 0));
}

TEST_F(DressingTest, AScrollingTextureIsAtFiveAfterTenSecondsAtHalfASecond) {
    build([](Scene& s) {
        auto& band = s.create("Band");
        band.addComponent<MeshRenderer>().material = std::make_shared<Material>();
        band.addComponent<loopbg>()._Speed = 0.5f;
    });
    driver.runFor(10.0);
    auto& scroll = the<loopbg>("Band");
    // From the game clock, not summed frame by frame.
    EXPECT_NEAR(scroll._ScrollMaterial->textureOffset("_MainTex").x, 0.5 * Time::time(), 1e-4);
    // One frame scrolls 0.5 × 0.02 = 0.01, so this tolerance lets the clock be one frame off after
    // 500 frames, but not two.
    EXPECT_NEAR(scroll._ScrollMaterial->textureOffset("_MainTex").x, 5.0f, 0.011f);
    EXPECT_EQ(scroll._ScrollMaterial->textureOffset("_MainTex").y, 0.0f);
}

TEST_F(DressingTest, TheRandomVariantIsAlwaysOneOfTheFirstNine) {
    std::vector<int> seen(10, 0);
    // A fresh engine for each fixed seed gives sixty separate draws that come out the same on
    // every run, so the check below that all nine variants turn up does not depend on luck.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        EngineOptions options;
        options.seed = seed;
        Engine e{std::move(options)};
        FrameDriver d{e};
        e.registerScene("Square", [](Scene& s) {
            auto& square = s.create("Square");
            auto& chooser = square.addComponent<LevelSelectionRandomly>();
            for (int v = 0; v < 10; ++v) {
                auto& variant = s.create("V" + std::to_string(v), &square);
                // Starts hidden, so the count of active variants below shows what the chooser
                // switched on and nothing else.
                variant.setActive(false);
                chooser.Levels.push_back(variant);
            }
        });
        d.load("Square");
        d.step();
        int active = 0;
        for (int v = 0; v < 10; ++v) active += d.object("Square/V" + std::to_string(v)).activeSelf();
        EXPECT_EQ(active, 1);
        // The tally has ten slots although nine are expected to fill, so a wrongly drawn 9 is
        // counted and reported instead of writing past the end.
        ++seen[static_cast<size_t>(d.component<LevelSelectionRandomly>("Square").index)];
    }
    EXPECT_EQ(seen[9], 0) << "the tenth is never chosen";
    for (int v = 0; v < 9; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 0) << v;
}

TEST_F(DressingTest, AnEasedCameraMovesAFractionOfTheWayAndStopsWhenLerpIsOff) {
    build([](Scene& s) {
        auto& goal = s.create("Goal");
        goal.transform().localPosition = {10, 0, 0};
        goal.transform().localRotation = heading(90.0f);
        auto& cam = s.create("Cam");
        auto& ease = cam.addComponent<LerpCameraOnStart>();
        ease.Target = goal;
        ease.Speed = 5.0f;
    });
    driver.step();  // factor 5 × 0.02 = 0.1
    EXPECT_NEAR(driver.object("Cam").transform().position().x, 1.0f, 1e-4f);
    // Each frame leaves nine tenths of the gap, so after 201 frames 10 × 0.9^201 is far below the
    // tolerance. The rotation closes its 90 degrees over the same frames.
    driver.step(200);
    EXPECT_NEAR(driver.object("Cam").transform().position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(driver.object("Cam").transform().eulerAngles().y, 90.0f, 0.1f);
    // The goal then jumps 20 units away. A single eased frame would carry the camera 2 units
    // towards it, so even one stray frame would break the check.
    the<LerpCameraOnStart>("Cam").Lerp = false;
    driver.object("Goal").transform().localPosition = {-10, 0, 0};
    driver.step(10);
    EXPECT_NEAR(driver.object("Cam").transform().position().x, 10.0f, 1e-3f);
}

TEST_F(DressingTest, AnAimedObjectFacesItsTargetAfterTheUpdates) {
    build([](Scene& s) {
        auto& t = s.create("Target");
        t.transform().localPosition = {5, 0, 5};
        s.create("Eye").addComponent<CameraTarget>().m_TargetOffset = t;
    });
    driver.step();
    // The eye stands at the origin and heading 0 looks along +Z, so a target at (5, 0, 5) lies at
    // 45 degrees.
    EXPECT_NEAR(driver.object("Eye").transform().eulerAngles().y, 45.0f, 0.01f);
}

// The chase camera behind a cart whose body the test moves.
class ChaseCameraTest : public DressingTest {
protected:
    // The scene's distance 3, height 40 and field of view 30 are there to be replaced: the tests
    // expect 16, 6 and 50. The pitch of 12 degrees is the value that has to survive. The cart
    // stands at the origin facing +Z, which makes "behind" negative z.
    void SetUp() override {
        build([](Scene& s) {
            auto& cart = s.create("Cart");
            // Kinematic, so the cart stays at the origin without any ground under it.
            cart.addComponent<Rigidbody>().isKinematic = true;
            auto& view = s.create("View");
            view.transform().localPosition = {0, 20, -40};
            view.transform().setLocalEulerAngles({12, 0, 0});
            view.addComponent<Camera>().fieldOfView = 30.0f;
            auto& chase = view.addComponent<ZarnCarCamera>();
            chase.playerCar = cart;
            chase.distance = 3;
            chase.height = 40;
        });
    }
    ZarnCarCamera& chase() { return the<ZarnCarCamera>("View"); }
    Transform& view() { return driver.object("View").transform(); }
};

TEST_F(ChaseCameraTest, TheScenesDistanceAndHeightGiveWayToSixteenAndSixInTheFirstFrame) {
    driver.step();
    EXPECT_EQ(chase().distance, 16.0f);
    EXPECT_EQ(chase().height, 6.0f);
    EXPECT_NEAR(view().position().z, -16.0f, 1e-4f);
    EXPECT_NEAR(view().eulerAngles().x, 12.0f, 1e-3f) << "the pitch is the scene's";
}

// With the cart backed up to a house the camera stops this side of its wall, never inside it;
// a wall off to the side changes nothing.
TEST_F(ChaseCameraTest, AWallBehindTheCartBringsTheCameraInRatherThanInsideTheHouse) {
    struct Case {
        glm::vec3 wall;
        float minZ, maxZ;
    };
    // The first wall is 2 deep around z = -8, so its near face is at -7 and the camera, which
    // wants -16, must stay between there and -1. The second spans x from 20 to 40, clear of the
    // line behind the cart, so the full 16 must remain.
    for (const Case c : {Case{{0, 5, -8}, -7.0f, -1.0f}, Case{{30, 5, -8}, -16.001f, -15.999f}}) {
        SCOPED_TRACE(c.wall.x);
        auto& wall = engine.activeScene()->create("Wall");
        wall.transform().localPosition = c.wall;
        wall.addComponent<BoxCollider>().size = {20, 10, 2};
        driver.step(3);
        EXPECT_GE(view().position().z, c.minZ);
        EXPECT_LE(view().position().z, c.maxZ);
        // With the wall gone the camera must be back at its full distance within three frames, so
        // the shortening is not remembered. Removing it also keeps the first wall out of the
        // second case.
        destroy(wall);
        driver.step(3);
        EXPECT_NEAR(view().position().z, -16.0f, 1e-3f);
    }
}

TEST_F(ChaseCameraTest, AtRestTheViewIsFiftyDegreesAndTheHeightGoesToFiveAbove) {
    // 600 frames of 0.02 s are 12 s, long enough for the height to settle from the scene's 20 to 5
    // above the cart.
    driver.step(600);
    EXPECT_FLOAT_EQ(the<Camera>("View").fieldOfView, 50.0f);
    EXPECT_NEAR(view().position().y, 5.0f, 1e-3f);
}

TEST_F(ChaseCameraTest, ASlideOfMoreThanThirtyFiveTiltsTenDegreesAtMostAndSpeedWidensTheView) {
    driver.step();
    auto& body = *driver.object("Cart").getComponent<Rigidbody>();
    // The body reads zero velocity while kinematic; a moving one slides sideways fast.
    body.isKinematic = false;
    // Without this the body, no longer kinematic, would fall under gravity and take the camera
    // down with it.
    body.freezePositionY = true;
    body.velocity = {80.0f, 0.0f, 0.0f};
    driver.step();
    // Set again before each step, so that whatever a step does to the velocity cannot wear the
    // slide down.
    body.velocity = {80.0f, 0.0f, 0.0f};
    driver.step();
    EXPECT_LT(chase().tiltAngle, 0.0f);
    for (int i = 0; i < 200; ++i) {
        body.velocity = {80.0f, 0.0f, 0.0f};
        driver.step();
    }
    // The tilt angle settles near -35 while the roll given to the view stops at 10 degrees, so the
    // two are checked apart. Euler angles may report that roll as 350, which deltaAngle turns back
    // into -10.
    EXPECT_NEAR(chase().tiltAngle, -35.0f, 0.5f);
    EXPECT_NEAR(deltaAngle(0.0f, view().eulerAngles().z), -10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(the<Camera>("View").fieldOfView, 70.0f);
}

}  // namespace
}  // namespace jc::test
