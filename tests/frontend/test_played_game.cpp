// The real game in a real (offscreen) window: a replay goes through the start-up chain and the
// menu into delivery level 1, answers the call and drives, taking a screenshot at the call panel
// and one on the road. The screenshots stay in build/screenshots for people to look at.
#include "engine/store/store.hpp"
#include "game/level/ghost_file.hpp"
#include "game/level/level_records.hpp"
#include "game/state/save_keys.hpp"
#include "support/clone_paths.hpp"
#include "support/picture.hpp"
#include "support/process.hpp"
#include "support/reference_pictures.hpp"
#include "support/screen_box.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace jc::test {
namespace {

// The game in an offscreen window, domestic build with ads off, replaying `script` for `frames`
// frames of 0.02 s with its save and analytics in `dataDir`. A replay writes its screenshots
// only into its own folder, so the scripts go beside the screenshots.
// `build` replaces the first four arguments (the build and its ads, and the window's size if
// not the default) when given.
ProcessResult playOffscreen(const std::filesystem::path& script, const std::filesystem::path& dataDir, int frames,
                            std::vector<std::string> build = {"--region", "CN", "--ad-mode", "0"}) {
    std::vector<std::string> args = std::move(build);
    args.insert(args.end(), {"--seed", "5", "--fixed-dt", "0.02", kDrawEvery, kFewerFramesDrawn, "--frames",
                             std::to_string(frames), "--replay", script.string(), "--data-dir", dataDir.string()});
    return runProcess(appPath(), args, windowedGameEnv());
}

TEST(PlayedGame, ReplayAnswersTheCallAndDrivesWithTheCallerLineOnScreen) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto callShot = shots / "call_panel.png";
    const auto driveShot = shots / "driving.png";
    std::filesystem::remove(callShot);
    std::filesystem::remove(driveShot);

    // A replay writes its screenshots into its own folder, so the script goes beside them.
    const auto script = shots / "level1.replay";
    {
        std::ofstream out(script);
        out << levelOneReplay(callShot.string(), driveShot.string());
    }
    auto r = playOffscreen(script, dir.path(), 830);
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("scene 'Scene_1' loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;

    expectCallPanelThenDriving(Picture::load(callShot), Picture::load(driveShot));
}

// The classic build: the start-up chain opens "zarn_santa" itself; the replay picks the first
// level from its menu, answers the call, drives off and pauses with the pause key. The pictures
// are looked at for being drawn, not for their layout, so the window is a quarter of the default
// one (the same 16:9 layout, a quarter of the pixels to draw).
TEST(PlayedGame, ClassicReplayGoesFromTheClassicMenuIntoALevel) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto menuShot = shots / "classic_menu.png";
    const auto garageShot = shots / "classic_garage.png";
    const auto shopShot = shots / "classic_shop.png";
    const auto levelsShot = shots / "classic_levels.png";
    const auto callShot = shots / "classic_call.png";
    const auto levelShot = shots / "classic_level.png";
    const auto pauseShot = shots / "classic_pause.png";
    const std::filesystem::path all[] = {menuShot, garageShot, shopShot, levelsShot, callShot, levelShot, pauseShot};
    for (const auto& shot : all) std::filesystem::remove(shot);

    const auto script = shots / "classic.replay";
    {
        std::ofstream out(script);
        out << "# the classic scene at frame ~52, play 3 s after the level button, the ring 6 s later\n"
            << "70 screenshot " << menuShot.string() << "\n"
            << "75 press MenuCanvas/MainPage/Garage\n"
            << "90 screenshot " << garageShot.string() << "\n"
            << "95 press MenuCanvas/GaragePage/Back\n"
            << "96 press MenuCanvas/MainPage/Shop\n"
            << "100 screenshot " << shopShot.string() << "\n"
            << "101 press MenuCanvas/ShopPage/Back\n"
            << "102 press MenuCanvas/MainPage/Play\n"
            << "105 screenshot " << levelsShot.string() << "\n"
            << "110 press MenuCanvas/LevelPage/Card/Levels/Level0\n"
            << "570 screenshot " << callShot.string() << "\n"
            << "580 press GameplayCanvas/CallPanel/Card/Answer\n"
            << "585 press GameplayCanvas/Drive/Race\n"
            << "700 screenshot " << levelShot.string() << "\n"
            << "705 release GameplayCanvas/Drive/Race\n"
            << "710 pause\n"
            << "720 screenshot " << pauseShot.string() << "\n";
    }
    auto r = runProcess(appPath(),
                        {"--classic", "--region", "EN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02",
                         kDrawEvery, kFewerFramesDrawn, "--frames", "740", "--window", "640x360", "--replay",
                         script.string(), "--data-dir", dir.path().string()},
                        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("scene 'zarn_santa' loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("scene 'MainMenu' loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;
    // The classic flow kept to its own save file.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "classic_save.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.txt"));

    for (const auto& shot : all) {
        const Picture p = Picture::load(shot);
        ASSERT_EQ(p.width, 640) << shot;
        EXPECT_GT(p.spread(), 20.0f) << shot;
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// Mode 2 from the menu: Santa walks to his cart past the town's traffic, boards it, and the
// drive begins. Screenshots: build/screenshots/santa_walk.png and traffic.png, looked at for
// being drawn, not for their layout: the window is a quarter of the default one.
// A save file in `dataDir` holding `coins`, as the game writes it: with ads off the rewarded
// videos, and the buttons that offer them, are gone, so a replay brings its savings along.
void saveCoins(const std::filesystem::path& dataDir, int coins) {
    auto store = Store::open(dataDir / "save.txt", [](const std::string&) {});
    store->setInt(keys::kTotalSP, coins);
    store->commitNow();
}

TEST(PlayedGame, AMode2LevelOpensWithSantaWalkingToHisCartPastTheTraffic) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto walkShot = shots / "santa_walk.png";
    const auto trafficShot = shots / "traffic.png";
    std::filesystem::remove(walkShot);
    std::filesystem::remove(trafficShot);
    const auto script = shots / "mode2.replay";
    {
        std::ofstream out(script);
        out << "# parking mode bought with the saved coins, its level 1\n"
            << "90 press Canvas/MenuPanel/Play\n"
            << "100 press Canvas/CartSelectionPanel/SelectBtn\n"
            << "110 press Canvas/ModeSelection/ModeLock\n"
            << "120 press Canvas/ModeQuestion/Card/Yes\n"
            << "140 press Canvas/ModeSelection/Mode2\n"
            << "150 press Canvas/LevelSelectionPanel2/Levels/Level1\n"
            << "# the level loads 2 s after the press; Santa boards about 5 s later\n"
            << "330 screenshot " << walkShot.string() << "\n"
            << "390 screenshot " << trafficShot.string() << "\n"
            << "560 press Canvas/GamePlayPanel/Race\n"
            << "650 release Canvas/GamePlayPanel/Race\n";
    }
    saveCoins(dir.path(), 16000);
    auto r = playOffscreen(script, dir.path(), 670, {"--region", "CN", "--ad-mode", "0", "--window", "640x360"});
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream events(dir.path() / "analytics.jsonl");
    const std::string sent((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(sent.find("ParkingLevelStart 1"), std::string::npos) << sent;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out << "\n(the race pedal shows once Santa has boarded)";
    const Picture walk = Picture::load(walkShot);
    const Picture traffic = Picture::load(trafficShot);
    ASSERT_EQ(walk.width, 640);
    ASSERT_EQ(traffic.width, 640);
    EXPECT_GT(walk.spread(), 20.0f);
    EXPECT_GT(traffic.spread(), 20.0f);
}

// The save file's values, by key.
std::map<std::string, int> savedKeys(const std::filesystem::path& file) {
    std::map<std::string, int> keys;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos || line.rfind("checksum", 0) == 0) continue;
        keys[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
    return keys;
}

// A player's first visit with coins saved up, replayed through the real menu: the healthy-gaming
// advice for two seconds, the garage, a cart bought and chosen, the delivery mode, level 1, and
// back to the menu from the pause panel with the coins left shown.
TEST(PlayedGame, ANewPlayersFirstVisitBuysACartPlaysLevelOneAndComesBackToTheMenu) {
    // The domestic build with ads off, whose pictures are kept, and the default build with its
    // ads on the host's cap: no full-screen ad comes up in a first visit's first minute.
    struct Build {
        std::vector<std::string> args;
        std::string suffix;
    };
    const Build builds[] = {{{"--region", "CN", "--ad-mode", "0"}, ""}, {{"--region", "EN"}, "_default"}};
    for (const Build& build : builds) {
        SCOPED_TRACE(build.suffix.empty() ? "domestic, ads off" : "default build, ads on");
        TempFolder dir;
        const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
        std::filesystem::create_directories(shots);
        const auto menuShot = shots / ("menu" + build.suffix + ".png"),
                   garageShot = shots / ("garage" + build.suffix + ".png"),
                   levelsShot = shots / ("levels" + build.suffix + ".png"),
                   backShot = shots / ("menu_after_level" + build.suffix + ".png");
        for (const auto& f : {menuShot, garageShot, levelsShot, backShot}) std::filesystem::remove(f);

        const auto script = shots / ("first_visit" + build.suffix + ".replay");
        {
            std::ofstream out(script);
            out << "# the menu is up at frame ~51, under the healthy-gaming advice for 2 s\n"
                << "160 screenshot " << menuShot.string() << "\n"
                << "170 press Canvas/MenuPanel/Play\n"
                << "180 press Canvas/CartSelectionPanel/Tabs/Cart1\n"
                << "280 screenshot " << garageShot.string() << "\n"
                << "290 press Canvas/CartSelectionPanel/Buy1\n"
                << "295 press Canvas/CartQuestion/Card/Yes\n"
                << "300 press Canvas/CartSelectionPanel/SelectBtn\n"
                << "310 press Canvas/ModeSelection/Mode1\n"
                << "340 screenshot " << levelsShot.string() << "\n"
                << "350 press Canvas/LevelSelectionPanel/Levels/Level1\n"
                << "# the level 2 s later; paused and left for the menu\n"
                << "500 press Canvas/GamePlayPanel/Pause\n"
                << "510 press Canvas/PausePannel/Card/MainMenu\n"
                << "620 screenshot " << backShot.string() << "\n";
        }
        saveCoins(dir.path(), 16000);
        auto r = playOffscreen(script, dir.path(), 630, build.args);
        if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("host: interstitial shown"), std::string::npos) << r.out;
        if (!build.suffix.empty()) {
            EXPECT_NE(r.out.find("host: interstitial declined, no fill"), std::string::npos) << r.out;
        }
        const auto level = r.out.find("scene 'Scene_1' loaded");
        ASSERT_NE(level, std::string::npos) << r.out;
        EXPECT_NE(r.out.find("scene 'MainMenu' loaded", level), std::string::npos) << r.out;

        const auto keys = savedKeys(dir.path() / "save.txt");
        EXPECT_EQ(keys.at(std::string(keys::kTotalSP)), 1000);
        EXPECT_EQ(keys.at(keys::cartOwned(1)), 1);
        EXPECT_EQ(keys.at(std::string(keys::kCartNo)), 1);
        EXPECT_EQ(keys.at(std::string(keys::kMode)), 1);
        EXPECT_EQ(keys.at(std::string(keys::kLevelIndex)), 1);

        for (const auto& f : {menuShot, garageShot, levelsShot, backShot}) {
            const Picture p = Picture::load(f);
            ASSERT_EQ(p.width, 1280) << f;
            EXPECT_GT(p.spread(), 20.0f) << f;
        }
        // The coin count, in gold at the top right, on the menu before and after the level.
        const Rect coins{1000, 50, 140, 56};
        EXPECT_GT(Picture::load(menuShot).goldShare(coins), 0.03f);
        EXPECT_GT(Picture::load(backShot).goldShare(coins), 0.03f);
        // The README shows the default build's menu and garage, and the domestic build's menu.
        if (build.suffix.empty()) {
            expectLooksLikeReference(menuShot, "menu_cn");
        } else {
            expectLooksLikeReference(menuShot, "menu");
            expectLooksLikeReference(garageShot, "garage");
        }
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// The README's pictures: the default (English) build as a new player sees it through the first
// delivery, played by the autoplayer in an offscreen window: the call, driving with the town map
// open, driving through the town with the map put away, and the delivery at the house (the
// menus' and the garage's pictures are the first visit's). They land in
// build/screenshots/readme_*.png and must still look like docs/pictures/, where
// scripts/readme-pictures copies them.
TEST(PlayedGame, TheReadmePicturesFollowTheFirstDeliveryFromTheMenuToTheHouse) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
    std::filesystem::create_directories(shots);
    // Frames of 0.02 s: the menu's autoplayer opens the level at 6 s, the ring at 12 s (answered a second later), the
    // delivery about 16 s of driving after that. The host declines every interstitial of the first minute, so none
    // covers a picture. The delivery's picture is the child taking the gift, before the card comes up.
    // The map opens with the answer; MAP puts it away for the picture of the town.
    const std::pair<const char*, int> pictures[] = {{"call", 643}, {"map", 870}, {"driving", 1053}, {"delivery", 1458}};
    // A replay writes its screenshots only into its own folder.
    const auto script = shots / "readme.replay";
    {
        std::ofstream out(script);
        out << "# screenshots, and MAP pressed once: the autoplayer plays\n";
        for (const auto& [name, frame] : pictures) {
            const auto shot = shots / ("readme_" + std::string(name) + ".png");
            std::filesystem::remove(shot);
            out << frame << " screenshot " << shot.string() << "\n";
            if (std::string(name) == "map") out << frame + 20 << " press Canvas/GamePlayPanel/CameraButton\n";
        }
    }
    auto r =
        runProcess(appPath(),
                   {"--region", "EN", "--seed", "5", "--fixed-dt", "0.02", kDrawEvery, kFewerFramesDrawn, "--frames",
                    "1468", "--autoplay", "--replay", script.string(), "--data-dir", dir.path().string()},
                   {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    for (const auto& [name, frame] : pictures) {
        const auto shot = shots / ("readme_" + std::string(name) + ".png");
        const Picture p = Picture::load(shot);
        ASSERT_EQ(p.width, 1280) << name;
        EXPECT_GT(p.spread(), 20.0f) << name;
        expectLooksLikeReference(shot, name);
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// `--autoplay` in a window plays the classic flow through its buttons, from its main page
// through the level list into a won delivery. Nothing here looks at the pictures, so the window
// is a quarter of the default one (the same 16:9 layout, a quarter of the pixels to draw).
TEST(PlayedGame, TheAutoplayerPlaysTheClassicFlowInAWindow) {
    TempFolder dir;
    const auto r =
        runProcess(appPath(),
                   {"--classic", "--autoplay", "--seed", "7", "--fixed-dt", "0.02", kDrawEvery, kFewerFramesDrawn,
                    "--frames", "1450", "--window", "640x360", "--data-dir", dir.path().string()},
                   windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("autoplay: classic delivery 1 completed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// The best run's ghost in a real window: the autoplayer's first delivery of level 1 is kept as
// the level's ghost, made a fifth faster (a better player's run); the autoplayer then plays
// level 1 again with that ghost driving ahead, the screen under the clock saying how far behind
// it the player is, and the complete card filling in the stars beside the level's best time.
// Screenshots: build/screenshots/ghost_drive.png and ghost_card.png. What is read is the words
// laid out on screen, not their place, so the window is a quarter of the default one (the same
// 16:9 layout, a quarter of the pixels to draw).
TEST(PlayedGame, TheBestRunsGhostDrivesTheNextTryAndTheScreenSaysHowFarBehind) {
    TempFolder dir;
    auto first = runProcess(appPath(), {"--headless", "--autoplay", "--seed", "5", "--fixed-dt", "0.02", "--frames",
                                        "2200", "--data-dir", dir.path().string()});
    ASSERT_NE(first.out.find("ghost: the best run of mode 1 level 1 is kept"), std::string::npos) << first.out;
    ghost::Run better;
    {
        std::string why;
        auto kept = ghost::load(dir.path(), 1, 1, why);
        ASSERT_TRUE(kept) << why;
        better = *kept;
        for (ghost::Pose& p : better.poses) p.seconds *= 0.8f;
        better.millis = static_cast<int>(std::lround(better.poses.back().seconds * 1000.0));
        ASSERT_EQ(ghost::save(dir.path(), better), "");
        // The level list's next level is level 1 again, and its best time is the better run's.
        auto store = Store::open(dir / "save.txt", [](const std::string&) {});
        store->setInt(keys::kLevels, 0);
        store->setInt("BestTime1_1", better.millis);
        store->commitNow();
    }
    const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto driveShot = shots / "ghost_drive.png", cardShot = shots / "ghost_card.png";
    for (const auto& f : {driveShot, cardShot}) std::filesystem::remove(f);
    const auto script = shots / "ghost.replay";
    {
        std::ofstream out(script);
        out << "# screenshots only: the autoplayer answers at about frame 660 and delivers 15 s later\n"
            << "950 screenshot " << driveShot.string() << "\n"
            << "1560 screenshot " << cardShot.string() << "\n";
    }
    auto r = runProcess(appPath(),
                        {"--region", "EN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02", kDrawEvery,
                         kFewerFramesDrawn, "--frames", "1570", "--window", "640x360", "--autoplay", "--replay",
                         script.string(), "--data-dir", dir.path().string()},
                        windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", drives beside the player"), std::string::npos) << r.out;

    auto laidOut = [](const std::filesystem::path& shot) {
        std::ifstream in(shot.string() + ".txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string driving = laidOut(driveShot);
    EXPECT_TRUE(std::regex_search(driving, std::regex("\n\\+[0-9]+\\.[0-9] s\n"))) << "behind the ghost:\n" << driving;
    const std::string card = laidOut(cardShot);
    const std::string best = records::timeText(better.millis);
    for (const std::string& text : {std::string("Best time"), std::string("Your time"), best})
        EXPECT_NE(card.find(text), std::string::npos) << text << " in\n" << card;
    EXPECT_EQ(card.find("NEW BEST!"), std::string::npos) << card;
    const auto keys = savedKeys(dir.path() / "save.txt");
    EXPECT_EQ(keys.at("BestTime1_1"), better.millis) << "a slower win keeps the best";
    EXPECT_GE(keys.at("Stars1_1"), 1);
    for (const auto& f : {driveShot, cardShot}) {
        const Picture p = Picture::load(f);
        ASSERT_EQ(p.width, 640) << f;
        EXPECT_GT(p.spread(), 20.0f) << f;
    }
}

}  // namespace
}  // namespace jc::test
