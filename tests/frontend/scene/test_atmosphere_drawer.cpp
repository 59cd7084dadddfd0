/*
 * Collects frames from a small night scene and checks what the sky, the snow and the ground
 * shadows add to them. The fixture builds a chase camera, a map camera looking down, a sky with
 * snowfall and two objects with ground blobs; each test then collects into the shared frame and
 * sorts its items by layer and material. One test goes on to render the frame, because culling by
 * size on screen happens there and not while collecting.
 */
#include "frontend/scene/atmosphere_drawer.hpp"

#include "engine/engine.hpp"
#include "frontend/drawing_kit.hpp"
#include "frontend/offscreen_gl.hpp"
#include "frontend/scene/scene_drawer.hpp"

#include <algorithm>

namespace jc {
namespace {

class AtmosphereTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Without a kit there is nothing to draw with, so the scene is not built; the tests check
        // the kit themselves before they use it.
        if (!kit) return;
        engine.registerScene("Night", [](Scene& s) {
            auto& eye = s.create("Chase");
            eye.transform().localPosition = {0, 5, -10};
            eye.addComponent<Camera>();
            auto& map = s.create("Map");
            map.transform().localPosition = {0, 200, 0};
            map.transform().setLocalEulerAngles({90, 0, 0});
            auto& top = map.addComponent<Camera>();
            top.orthographic = true;
            top.depth = -1;
            auto& env = s.create("Environment");
            env.addComponent<NightSky>();
            env.addComponent<SnowFall>().flakes = 200;
            auto& cart = s.create("Cart");
            auto& own = cart.addComponent<GroundBlob>();
            // This blob alone asks to stay at low quality; the car's blob keeps the default, and
            // the quality test relies on that difference.
            own.keptAtLow = true;
            own.size = {2, 4};
            auto& car = s.create("Car");
            car.transform().localPosition = {6, 0, 0};
            car.transform().localRotation = heading(90.0f);
            car.addComponent<GroundBlob>().size = {2, 4};
        });
        engine.loadSceneNow("Night");
    }

    // Counts items on exactly the main view's layer: the dome, the halo and the flakes. Tests that
    // want the flakes alone take 2 off.
    size_t onMainLayerOnly() const {
        return static_cast<size_t>(std::count_if(frame.items.begin(), frame.items.end(), [](const DrawItem& i) {
            return i.layers == AtmosphereDrawer::kMainViewLayer;
        }));
    }
    // Ground blobs are told from other items by being transparent on layer 1, so another
    // transparent object there would upset the counts.
    size_t onTheGround() const {
        return static_cast<size_t>(std::count_if(frame.items.begin(), frame.items.end(), [](const DrawItem& i) {
            return i.layers == 1 && i.material.transparent;
        }));
    }

    Engine engine;
    Frame frame;
};

TEST_F(AtmosphereTest, OnlyTheChaseCameraSeesTheSkyAndTheSnow) {
    JC_REQUIRE_GL(kit);
    kit->scene->collect(engine, 0.0f, frame);
    ASSERT_EQ(frame.cameras.size(), 2u);
    // The map draws first (its depth is lower), the chase view over it.
    EXPECT_TRUE(frame.cameras[0].orthographic);
    EXPECT_EQ(frame.cameras[0].layerMask & AtmosphereDrawer::kMainViewLayer, 0u);
    EXPECT_NE(frame.cameras[1].layerMask & AtmosphereDrawer::kMainViewLayer, 0u);
    // The dome, the moon's halo and the flakes not too near the eye.
    const size_t atmosphere = onMainLayerOnly();
    EXPECT_GT(atmosphere, 2u + 150u);
    EXPECT_LE(atmosphere, 2u + 200u);
    // Being opaque as well as free of fog sets the dome apart from the halo and the flakes.
    const auto dome = std::find_if(frame.items.begin(), frame.items.end(),
                                   [](const DrawItem& i) { return i.material.fogFree && !i.material.transparent; });
    ASSERT_NE(dome, frame.items.end());
    // The fourth column of the model matrix is its translation: the dome is centred on the chase
    // camera, so the camera cannot leave it.
    EXPECT_EQ(glm::vec3(dome->model[3]), frame.cameras[1].position);
}

TEST_F(AtmosphereTest, TheSnowOfAFrameIsTheSameOnEveryRunAndMovesWithGameTime) {
    JC_REQUIRE_GL(kit);
    auto flakes = [&] {
        std::vector<glm::vec3> out;
        for (const DrawItem& i : frame.items)
            if (i.layers == AtmosphereDrawer::kMainViewLayer && !i.material.fogFree) out.emplace_back(i.model[3]);
        return out;
    };
    kit->scene->collect(engine, 0.0f, frame);
    const auto first = flakes();
    kit->scene->collect(engine, 0.0f, frame);
    // Positions are compared exactly: collecting twice without a step must not advance the snow or
    // draw new random places.
    EXPECT_EQ(flakes(), first);
    engine.step(0.5f);
    kit->scene->collect(engine, 0.0f, frame);
    EXPECT_NE(flakes(), first);
}

// The renderer leaves out whatever spans under two pixels: on a small window the far flakes
// would all go, and the snow with them.
TEST_F(AtmosphereTest, TheSnowShowsAsMuchOnASmallWindowAsOnALargeOne) {
    JC_REQUIRE_GL(kit);
    auto culled = [&](glm::ivec2 size) {
        kit->scene->sizeWindow(size);
        kit->scene->collect(engine, 0.0f, frame);
        return kit->renderer->render(frame, size).culled;
    };
    const int large = culled({1920, 1080});
    for (const glm::ivec2 size : {glm::ivec2(640, 360), glm::ivec2(320, 180)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Two flakes more than on the large window are let through, as a few sit right at the size
        // limit.
        EXPECT_LE(culled(size), large + 2);
    }
}

TEST_F(AtmosphereTest, LowQualityKeepsAQuarterOfTheSnowAndOnlyThePlayersShadow) {
    JC_REQUIRE_GL(kit);
    kit->scene->collect(engine, 0.0f, frame);
    const size_t highSnow = onMainLayerOnly() - 2;
    EXPECT_EQ(onTheGround(), 2u);
    graphicsQuality(engine).setChoice(QualityChoice::Low);
    kit->scene->collect(engine, 0.0f, frame);
    // The tolerance allows for flakes left out near the eye: 180 at high quality would allow 30 to
    // 60 here.
    EXPECT_NEAR(static_cast<double>(onMainLayerOnly() - 2), highSnow / 4.0, 15.0);
    ASSERT_EQ(onTheGround(), 1u);
    // The patch lies flat on the ground under its object, stretched along its heading.
    const auto patch = std::find_if(frame.items.begin(), frame.items.end(),
                                    [](const DrawItem& i) { return i.layers == 1 && i.material.transparent; });
    // The lengths of the first and third columns are the scales along the patch's own x and z,
    // here the blob's size of 2 by 4 whatever its heading.
    EXPECT_NEAR(glm::length(glm::vec3(patch->model[0])), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec3(patch->model[2])), 4.0f, 1e-4f);
    EXPECT_NEAR(patch->model[3].y, 0.06f, 1e-4f);
}

}  // namespace
}  // namespace jc
