// The real game in a real (offscreen) window: a replay goes through the start-up chain and the
// menu into delivery level 1, answers the call and drives, taking a screenshot at the call panel
// and one on the road. The screenshots stay in build/screenshots for people to look at.
#include "support/process.hpp"
#include "support/screen_box.hpp"
#include "support/temp_folder.hpp"

#include "engine/engine.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace jc::test {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    static Picture load(const std::filesystem::path& file) {
        Picture p;
        int n = 0;
        if (unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &n, 4)) {
            p.rgba.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
            stbi_image_free(data);
        }
        return p;
    }
    float luminance(int x, int y) const {
        const unsigned char* px =
            &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return 0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2];
    }
    // Spread of brightness over the whole picture: 0 for a blank one.
    float spread() const {
        double sum = 0, sq = 0;
        const double n = static_cast<double>(width) * height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double l = luminance(x, y);
                sum += l;
                sq += l * l;
            }
        return static_cast<float>(std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n))));
    }
    // Share of bright pixels inside a box given from the top-left.
    float brightShare(const Rect& box) const {
        int bright = 0, all = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                ++all;
                bright += luminance(x, y) > 200.0f ? 1 : 0;
            }
        return all ? static_cast<float>(bright) / static_cast<float>(all) : 0.0f;
    }
};

// The caller line's box, from the level scene the game builds.
Rect callerLineBox() {
    ScriptedHost host;
    HostApp::setCurrent(&host);
    Rect box;
    {
        Engine engine;
        registerGameScenes(engine);
        engine.store().setInt("Mode", 1);
        engine.store().setInt("LevelIndex", 1);
        engine.loadSceneNow(scenes::kLevel);
        GameObject* label = engine.activeScene()->findPath("Canvas/CallPanel/Card/CallingKid");
        if (label) box = screenBox(*label);
    }
    HostApp::setCurrent(nullptr);
    return box;
}

// The game in an offscreen window, domestic build with ads off, replaying `script` for `frames`
// frames of 0.02 s with its save and analytics in `dataDir`.
ProcessResult playOffscreen(const std::filesystem::path& script, const std::filesystem::path& dataDir, int frames) {
    return runProcess(JC_APP_PATH,
                      {"--region", "CN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02", "--frames",
                       std::to_string(frames), "--replay", script.string(), "--data-dir", dataDir.string()},
                      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
}

TEST(PlayedGame, ReplayAnswersTheCallAndDrivesWithTheCallerLineOnScreen) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(JC_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto callShot = shots / "call_panel.png";
    const auto driveShot = shots / "driving.png";
    std::filesystem::remove(callShot);
    std::filesystem::remove(driveShot);

    const auto script = dir.path() / "level1.replay";
    {
        std::ofstream out(script);
        out << "# menu at frame ~51, the level 2 s after the press, the ring 6 s into the level\n"
            << "58 screenshot " << (shots / "readme_menu.png").string() << "\n"
            << "60 press Canvas/Levels/Level1\n"
            << "480 screenshot " << callShot.string() << "\n"
            << "490 press Canvas/CallPanel/Card/Answer\n"
            << "495 press Canvas/GamePlayPanel/Race\n"
            << "620 axis HControls Horizontal 0.5\n"
            << "760 screenshot " << driveShot.string() << "\n"
            << "780 release Canvas/GamePlayPanel/Race\n";
    }
    auto r = playOffscreen(script, dir.path(), 800);
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("scene 'Scene_1' loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;

    const Picture call = Picture::load(callShot);
    const Picture drive = Picture::load(driveShot);
    EXPECT_GT(Picture::load(shots / "readme_menu.png").spread(), 20.0f);
    ASSERT_EQ(call.width, 1280);
    ASSERT_EQ(drive.width, 1280);
    EXPECT_GT(call.spread(), 20.0f);
    EXPECT_GT(drive.spread(), 20.0f);

    const Rect caller = callerLineBox();
    ASSERT_GT(caller.width, 100.0f);
    // White glyphs on the dark call card: many bright pixels there with the panel up, and the
    // same box looks different once the call is answered.
    EXPECT_GT(call.brightShare(caller), 0.04f);
    EXPECT_NE(call.brightShare(caller), drive.brightShare(caller));
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// Mode 2 from the menu: Santa walks to his cart past the town's traffic, boards it, and the
// drive begins. Screenshots: build/screenshots/santa_walk.png and traffic.png.
TEST(PlayedGame, AMode2LevelOpensWithSantaWalkingToHisCartPastTheTraffic) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(JC_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto walkShot = shots / "santa_walk.png";
    const auto trafficShot = shots / "traffic.png";
    std::filesystem::remove(walkShot);
    std::filesystem::remove(trafficShot);
    const auto script = dir.path() / "mode2.replay";
    {
        std::ofstream out(script);
        out << "# the level loads 2 s after the press; Santa boards about 5 s later\n"
            << "60 press Canvas/Levels2/Level1\n"
            << "240 screenshot " << walkShot.string() << "\n"
            << "300 screenshot " << trafficShot.string() << "\n"
            << "470 press Canvas/GamePlayPanel/Race\n"
            << "560 release Canvas/GamePlayPanel/Race\n";
    }
    auto r = playOffscreen(script, dir.path(), 580);
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream events(dir.path() / "analytics.jsonl");
    const std::string sent((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(sent.find("ParkingLevelStart 1"), std::string::npos) << sent;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out << "\n(the race pedal shows once Santa has boarded)";
    const Picture walk = Picture::load(walkShot);
    const Picture traffic = Picture::load(trafficShot);
    ASSERT_EQ(walk.width, 1280);
    ASSERT_EQ(traffic.width, 1280);
    EXPECT_GT(walk.spread(), 20.0f);
    EXPECT_GT(traffic.spread(), 20.0f);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// The README's pictures: the game as a player sees it through its first delivery, played by the
// autoplayer in an offscreen window: the call, driving with the town map and the
// delivery at the house. They land in build/screenshots/readme_*.png; scripts/readme-pictures
// copies them to docs/pictures/.
TEST(PlayedGame, TheReadmePicturesFollowTheFirstDeliveryFromTheMenuToTheHouse) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(JC_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    // Frames of 0.02 s (the menu's picture comes from the test above, which presses a button):
    // the level from 3 s, the ring at 9 s (answered a
    // second later), the delivery about 16 s of driving after that.
    const std::pair<const char*, int> pictures[] = {
        {"readme_call.png", 490}, {"readme_driving.png", 900}, {"readme_delivery.png", 1250}};
    const auto script = dir.path() / "readme.replay";
    {
        std::ofstream out(script);
        out << "# screenshots only: the autoplayer plays\n";
        for (const auto& [name, frame] : pictures) {
            std::filesystem::remove(shots / name);
            out << frame << " screenshot " << (shots / name).string() << "\n";
        }
    }
    auto r = runProcess(JC_APP_PATH,
                        {"--region", "CN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02", "--frames", "1260",
                         "--autoplay", "--replay", script.string(), "--data-dir", dir.path().string()},
                        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    for (const auto& [name, frame] : pictures) {
        const Picture p = Picture::load(shots / name);
        ASSERT_EQ(p.width, 1280) << name;
        EXPECT_GT(p.spread(), 20.0f) << name;
    }
}

}  // namespace
}  // namespace jc::test
