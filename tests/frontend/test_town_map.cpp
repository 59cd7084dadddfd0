// The town map as the player sees it: the real level scene drawn in an offscreen window, the
// call answered with its button and the cart driven a few seconds by the autopilot; in the
// picture, the cart's red marker and the house's green one stand where the cart and the house are.
#include "game/level/map_markers.hpp"

#include "engine/driver/frame_driver.hpp"
#include "frontend/offscreen_gl.hpp"
#include "frontend/ui/ui_scale.hpp"
#include "game/level/auto_player.hpp"
#include "game/level/level_manager.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/host/scripted_host.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"
#include "support/screen_box.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

struct Marks {
    int near = 0, all = 0;
};

// Pixels of the map's picture in `box` (1280×720 screen units) of a colour, counted near `at`
// (within `radius` pixels) and everywhere.
template <typename IsColour>
Marks count(const Bitmap& shot, const Rect& box, glm::vec2 at, float radius, IsColour is) {
    Marks m;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            const unsigned char* p = &shot.rgba[(static_cast<size_t>(y) * static_cast<size_t>(shot.width) + x) * 4];
            if (!is(p[0], p[1], p[2])) continue;
            ++m.all;
            if (glm::distance(glm::vec2(x, y), at) <= radius) ++m.near;
        }
    return m;
}

TEST(MapMarkers, TheMapShowsTheCartAndTheHouseWhereTheyAre) {
    GlWindow* window = offscreenWindow();
    JC_REQUIRE_GL(window);
    std::string error;
    auto kit = DrawingKit::create(*window, &error);
    ASSERT_TRUE(kit) << error;
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        Engine engine;
        registerGameScenes(engine);
        engine.store().setInt(keys::kMode, 1);
        engine.store().setInt(keys::kLevelIndex, 1);
        FrameDriver driver(engine, 0.02f);
        driver.load(scenes::kStartup);
        driver.step();
        driver.load(scenes::kLevel);
        driver.step();
        const glm::ivec2 size = window->drawableSize();
        ASSERT_EQ(size, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver.runUntil([&] { return driver.isActive("Canvas/CallPanel"); }, 8.0));
        ASSERT_TRUE(driver.press("Canvas/CallPanel/Card/Answer"));
        auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
        for (int i = 0; i < 150; ++i) {
            AutoPlayer::steer(pilot, *LevelManager::Instance);
            driver.step();
        }
        // Only the last frames are looked at, so the drawing starts here, with the cart away
        // from its start.
        Frame frame;
        std::vector<PointerTarget> targets;
        engine.setDrawCallback([&] {
            kit->scene->collect(engine, static_cast<float>(engine.time().time), frame);
            kit->renderer->render(frame, size);
            kit->ui->begin(size);
            targets.clear();
            kit->canvases->draw(engine, size, *kit->scene, targets);
            kit->ui->end();
        });
        if (!driver.isActive("Canvas/CameraPannel")) {
            ASSERT_TRUE(driver.press("Canvas/GamePlayPanel/CameraButton"));
        }
        // The map shows the picture its camera drew the frame before; hold the cart still.
        pilot.setEnabled(false);
        VehicleController::player->KillEngine();
        for (int i = 0; i < 3; ++i) driver.step();
        const Bitmap shot = readFramebuffer(size);
        keepPicture(shot, "town_map.png");

        const Camera& map = *driver.object("Cameras/MapViewCamera").getComponent<Camera>();
        const Rect box =
            windowBox(driver.object("Canvas/CameraPannel/View"), size, uiScaleFactor(size), kHostBandHeight);
        // Straight down, +x to the right and +z up the picture.
        const glm::vec3 eye = map.gameObject().transform().position();
        const float half = map.orthographicSize, aspect = box.width / box.height;
        auto onMap = [&](glm::vec3 p) {
            return glm::vec2(box.x + box.width * (0.5f + (p.x - eye.x) / (2.0f * half * aspect)),
                             box.y + box.height * (0.5f - (p.z - eye.z) / (2.0f * half)));
        };
        const glm::vec3 cart = VehicleController::player->gameObject().transform().position();
        const glm::vec3 house = AutoPlayer::door(*LevelManager::Instance);
        const glm::vec2 cartAt = onMap(cart), houseAt = onMap(house);
        ASSERT_TRUE(box.x < cartAt.x && cartAt.x < box.x + box.width && box.y < cartAt.y &&
                    cartAt.y < box.y + box.height);
        ASSERT_TRUE(box.x < houseAt.x && houseAt.x < box.x + box.width && box.y < houseAt.y &&
                    houseAt.y < box.y + box.height);
        const Marks red =
            count(shot, box, cartAt, 10.0f, [](int r, int g, int b) { return r > 170 && g < 60 && b < 70; });
        const Marks green = count(shot, box, houseAt, 10.0f,
                                  [](int r, int g, int b) { return g > 100 && r < 60 && b < 90 && g > 2 * b; });
        EXPECT_GE(red.near, 8) << "no cart marker at " << cartAt.x << ", " << cartAt.y;
        EXPECT_GE(red.near * 10, red.all * 8) << "red marks away from the cart: " << red.all - red.near;
        EXPECT_GE(green.near, 8) << "no house marker at " << houseAt.x << ", " << houseAt.y;
        EXPECT_GE(green.near * 10, green.all * 8) << "green marks away from the house: " << green.all - green.near;
        engine.setDrawCallback({});
    }
    HostApp::setCurrent(nullptr);
}

}  // namespace
}  // namespace jc::test
