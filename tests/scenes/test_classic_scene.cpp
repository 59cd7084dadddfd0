// The classic scene "zarn_santa" as a whole: opened by the classic build's start-up chain, a
// level played from the menu to the child's house by driving, every level of the classic list
// driven within the clock, and a routes file that cannot be used.
#include "support/classic_fixture.hpp"

#include "game/level/game_time.hpp"
#include "game/state/player_settings.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/level_data.hpp"
#include "support/screen_box.hpp"

#include <fstream>

namespace jc::test {
namespace {

using ClassicScene = ClassicFixture;

TEST_F(ClassicScene, TheClassicBuildOpensItsSceneStraightAfterTheStartUpChain) {
    ASSERT_TRUE(driver->runUntil([&] { return engine->activeSceneName() == scenes::kClassic; }, 1.5));
    driver->step();
    EXPECT_EQ(analytics.customNames(), (std::vector<std::string>{"Version 16", "Version 14"}));
    EXPECT_TRUE(shown("MenuCanvas/MainPage"));
    EXPECT_FALSE(engine->log().contains("scene 'MainMenu' loaded"));
}

TEST_F(ClassicScene, ALevelPlayedFromTheMenuByDrivingIntoTheHouse) {
    openClassic({{keys::kTotalSP, 40}});
    startPosition(0);
    EXPECT_EQ(level().position(), 0);
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CallPanel"); }, 8.0));
    EXPECT_TRUE(VehicleController::player->body()->isKinematic);
    ASSERT_TRUE(press("GameplayCanvas/CallPanel/Card/Answer"));
    const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
    const double took = autopilotToTheHouse(limit);
    ASSERT_GT(took, 0.0);
    // Every checkpoint was driven through on the way.
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    EXPECT_EQ(level().TotalReward->text, "650");
    EXPECT_EQ(key(keys::kTotalSP), 690);
    EXPECT_EQ(key(keys::kLevels), 1);
    EXPECT_FALSE(shown("GameplayCanvas/OverPanel"));
    EXPECT_EQ(scriptErrors(), 0);

    // Back to the menu: position 1 is open and animated now.
    ASSERT_TRUE(press("GameplayCanvas/CompletePanel/Card/Menu"));
    ASSERT_TRUE(untilReloaded(1.2));
    EXPECT_TRUE(shown("MenuCanvas/MainPage"));
    GameObject& next = object("MenuCanvas/LevelPage/Card/Levels/Level1");
    EXPECT_TRUE(next.getComponent<Button>()->interactable);
    EXPECT_TRUE(next.getComponent<Animator>()->enabled());
    EXPECT_EQ(menu().SCTotalText->text, "690");
}

// The route arrows hang at the chase camera's height: one the camera comes to shrinks away and
// is not drawn, and it is back at its full size once the camera is past.
TEST_F(ClassicScene, ARouteArrowShrinksAwayNearTheChaseCamera) {
    openClassic();
    startPosition(0);
    answerCall();
    driver->step();
    Transform& arrow = object("Arrows/ArrowSet0/Arrow0").transform();
    const glm::vec3 full = arrow.localScale, at = arrow.position();
    ASSERT_GT(full.x, 0.0f);
    arrow.setPosition(object("PlayerCart/ChaseCamera").transform().position());
    driver->step();
    EXPECT_EQ(arrow.localScale, glm::vec3(0.0f));
    EXPECT_FALSE(arrow.gameObject().getComponent<MeshRenderer>()->enabled());
    arrow.setPosition(at);
    driver->step();
    EXPECT_EQ(arrow.localScale, full);
    EXPECT_TRUE(arrow.gameObject().getComponent<MeshRenderer>()->enabled());
}

// The left-handed setting mirrors the classic drive as it does the level's: the pedals go to
// the left edge and the steering pair to the right, "<" still left of ">", the map and the top
// bar's buttons with them, and they mirror back when it is turned off; every control keeps its
// size and stays on the screen.
TEST_F(ClassicScene, TheLeftHandedSettingMirrorsTheDrivingControls) {
    auto box = [&](const char* control) { return screenBox(object(std::string(kPlay) + "/Drive/" + control)); };
    auto middle = [](const Rect& r) { return r.x + r.width / 2.0f; };
    const char* controls[] = {"Race", "Brake", "Left", "Right"};
    PlayerSettings::of(*engine).set(Setting::LeftHanded, 1);
    openClassic({{keys::kTotalSP, 40}});
    startPosition(0);
    std::map<std::string, Rect> mirrored;
    for (const char* c : controls) {
        const Rect r = box(c);
        mirrored[c] = r;
        EXPECT_GE(r.x, 0.0f) << c;
        EXPECT_LE(r.x + r.width, 1280.0f) << c;
    }
    EXPECT_LT(middle(mirrored["Race"]), 640.0f);
    EXPECT_LT(middle(mirrored["Brake"]), 640.0f);
    EXPECT_LT(middle(mirrored["Race"]), middle(mirrored["Brake"])) << "GO at the edge, as on the right";
    EXPECT_GT(middle(mirrored["Left"]), 640.0f);
    EXPECT_LT(middle(mirrored["Left"]), middle(mirrored["Right"])) << "< stays to the left of >";
    // The map goes with the steering and the top bar's buttons with the pedals, so the tall GO
    // pedal never stands under the map.
    const Rect map = screenBox(object(std::string(kPlay) + "/CameraPanel"));
    EXPECT_GT(middle(map), 640.0f);
    EXPECT_LT(middle(box("Pause")), 640.0f);
    for (const char* c : controls) {
        const Rect r = mirrored[c];
        const bool apart =
            r.x >= map.x + map.width || r.x + r.width <= map.x || r.y >= map.y + map.height || r.y + r.height <= map.y;
        EXPECT_TRUE(apart) << c << " under the map";
    }

    // Turned off while driving, the controls go back to their right-handed places, which are
    // the mirror images.
    answerCall();
    PlayerSettings::of(*engine).set(Setting::LeftHanded, 0);
    run(0.1);
    for (const char* c : controls) {
        const Rect r = box(c), m = mirrored[c];
        EXPECT_FLOAT_EQ(r.width, m.width) << c;
        EXPECT_FLOAT_EQ(r.y, m.y) << c;
    }
    EXPECT_FLOAT_EQ(middle(box("Race")), 1280.0f - middle(mirrored["Race"]));
    EXPECT_FLOAT_EQ(middle(box("Brake")), 1280.0f - middle(mirrored["Brake"]));
    EXPECT_FLOAT_EQ(middle(box("Left")), 1280.0f - middle(mirrored["Right"]));
    EXPECT_LT(middle(box("Left")), middle(box("Right")));
    EXPECT_EQ(scriptErrors(), 0);
}

// The classic drive's pedals look as the level's do: the same colours under the same white
// captions (the dark ink went on the classic GO's lighter green once).
TEST_F(ClassicScene, ItsPedalsLookAsTheLevelsDo) {
    struct Look {
        Color fill, caption;
    };
    const auto lookOf = [&](const std::string& path) {
        return Look{object(path).getComponent<Image>()->color, object(path + "/Text").getComponent<Text>()->color};
    };
    openClassic();
    std::map<std::string, Look> classic;
    for (const char* pedal : {"Race", "Brake"}) classic[pedal] = lookOf(std::string(kPlay) + "/Drive/" + pedal);
    setKey(keys::kMode, 1);
    setKey(keys::kLevelIndex, 1);
    engine->loadScene(scenes::kLevel);
    driver->step(2);
    ASSERT_EQ(engine->activeSceneName(), scenes::kLevel);
    for (const char* pedal : {"Race", "Brake"}) {
        const Look level = lookOf(std::string("Canvas/GamePlayPanel/") + pedal);
        EXPECT_EQ(classic[pedal].fill, level.fill) << pedal;
        EXPECT_EQ(classic[pedal].caption, level.caption) << pedal;
        EXPECT_EQ(level.caption, Color::white()) << pedal;
    }
}

// Where a point of the world shows on the picture of a camera looking straight down, `picture`
// units large: -1 to 1 across it (its x is the world's x, its y the world's z).
glm::vec2 onPicture(const Camera& camera, glm::vec2 picture, glm::vec3 world) {
    const glm::vec3 eye = camera.gameObject().transform().position();
    const glm::vec2 half{camera.orthographicSize * picture.x / picture.y, camera.orthographicSize};
    return (glm::vec2(world.x, world.z) - glm::vec2(eye.x, eye.z)) / half;
}

// While the phone rings the framed preview shows the level's own route: every checkpoint and the
// house in its picture; answering puts it away for the drive.
TEST_F(ClassicScene, TheRoutePreviewShowsTheLevelsRouteUntilTheCallIsAnswered) {
    for (int position : {0, 7}) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        // Straight into the level, as NEXT and TRY AGAIN reload the scene.
        setKey(keys::kLevelIndex, position);
        run().isShowMenu = false;
        openClassic();
        run(1.0);
        ASSERT_EQ(level().position(), position);
        const std::string preview = std::string(kPlay) + "/RoutePreview";
        ASSERT_TRUE(shown(preview));
        const std::string levelPath = "Levels/Level" + std::to_string(position);
        const Camera* camera = object(preview + "/View").getComponent<RawImage>()->camera.get();
        ASSERT_EQ(camera, object(levelPath + "/MapCamera").getComponent<Camera>());
        ASSERT_TRUE(camera->orthographic);
        const glm::vec2 picture = object(preview + "/View").getComponent<RectTransform>()->sizeDelta;
        std::vector<glm::vec3> route{object(levelPath + "/DeliveryPoint").transform().position()};
        for (const auto& gate : object("Checkpoints" + std::to_string(position)).children())
            route.push_back(gate->transform().position());
        for (const glm::vec3& p : route) {
            const glm::vec2 at = onPicture(*camera, picture, p);
            EXPECT_LE(std::max(std::abs(at.x), std::abs(at.y)), 1.0f) << p.x << " " << p.z << " is off the preview";
        }
        answerCall();
        run(0.1);
        EXPECT_FALSE(shown(preview));
        EXPECT_EQ(scriptErrors(), 0);
    }
}

// The drive's town map shows every route's checkpoints, the roads filling the picture's width or
// height round its middle, and snow to the picture's edges (no strip of empty sky at a side).
TEST_F(ClassicScene, TheTownMapFramesEveryRouteOnTheSnow) {
    openClassic();
    const Camera& map = *object("MapViewCamera").getComponent<Camera>();
    ASSERT_TRUE(map.orthographic);
    const glm::vec2 picture = object(std::string(kPlay) + "/CameraPanel/View").getComponent<RectTransform>()->sizeDelta;
    const float aspect = picture.x / picture.y;
    const glm::vec3 eye = map.gameObject().transform().position();
    const glm::vec2 middle{eye.x, eye.z}, half{map.orthographicSize * aspect, map.orthographicSize};
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int k = 0; k < 21; ++k)
        for (const auto& gate : object("Checkpoints" + std::to_string(k)).children()) {
            const glm::vec2 at = onPicture(map, picture, gate->transform().position());
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
    EXPECT_GE(lo.x, -1.0f);
    EXPECT_GE(lo.y, -1.0f);
    EXPECT_LE(hi.x, 1.0f);
    EXPECT_LE(hi.y, 1.0f);
    EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), 1.6f) << "the roads fill a small part of the map";
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 0.0f, 0.15f);
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 0.0f, 0.15f);
    // A plane is ten units across before its scale.
    const Transform& snow = object("Town/Snow").transform();
    const glm::vec2 snowMiddle{snow.position().x, snow.position().z},
        snowHalf = glm::vec2(snow.localScale.get().x, snow.localScale.get().z) * 5.0f;
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(middle - snowMiddle) + half, snowHalf)))
        << "the map's picture reaches past the snow";
}

TEST_F(ClassicScene, EveryClassicLevelIsDrivableWithinTheClock) {
    const int levels = scenes::LevelData::kLevelsPerMode;
    for (int n = 0; n < levels; ++n) {
        engine->log().clear();
        setKey(keys::kLevelIndex, n);
        run().isShowMenu = false;
        openClassic();
        driver->step();
        ASSERT_EQ(level().position(), n);
        answerCall();
        const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
        const double took = autopilotToTheHouse(limit);
        EXPECT_GT(took, 0.0) << "position " << n << " was not driven to the house";
        // The clock fails the level two ticks after 00:00; leave a margin for a player.
        EXPECT_LT(took, 0.75 * limit) << "position " << n;
        EXPECT_EQ(scriptErrors(), 0) << "position " << n;
        std::printf("classic position %2d: %.1f s\n", n, took);
    }
}

TEST_F(ClassicScene, AnUnusableRoutesFileGivesAPlainErrorScene) {
    const auto bad = dir / "levels.json";
    {
        std::ofstream out(bad);
        out << "{\"format\": [], \"clockSeconds\": 90}";
    }
    scenes::useLevelFile(bad);
    openClassic();
    scenes::useLevelFile({});
    run(1.0);
    EXPECT_TRUE(engine->log().contains("the classic scene cannot be built"));
    EXPECT_FALSE(MainMenuCode::instance);
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find(bad.string()), std::string::npos);
}

}  // namespace
}  // namespace jc::test
