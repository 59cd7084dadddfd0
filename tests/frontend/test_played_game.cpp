// The real game in a real (offscreen) window: a replay goes through the start-up chain and the
// menu into delivery level 1, answers the call and drives, taking a screenshot at the call panel
// and one on the road. The screenshots stay in build/screenshots for people to look at.
#include "support/picture.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace jc::test {
namespace {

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
        out << levelOneReplay(callShot.string(), driveShot.string());
    }
    auto r = runProcess(JC_APP_PATH,
                        {"--region", "CN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02", "--frames", "800",
                         "--replay", script.string(), "--data-dir", dir.path().string()},
                        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("scene 'Scene_1' loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;

    expectCallPanelThenDriving(Picture::load(callShot), Picture::load(driveShot));
}

} // namespace
} // namespace jc::test
