/*
 * Starts the game's executable as a child process with one command line after another and judges
 * it from outside: by exit code, by text in what it printed, and by what it leaves in its data
 * folder. The autoplay runs use seed 7 and a fixed step of 0.02 s, so a frame count stands for a
 * stretch of game time: 2200 frames are 44 s. Where a test plays twice on one folder, the second
 * run starts from the save of the first, so the order of the runs matters. Where runs must not
 * affect each other, the folder is removed in between.
 */
#include "engine/store/store.hpp"
#include "game/state/save_keys.hpp"
#include "support/clone_paths.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace jc::test {
namespace {

struct BadFlag {
    std::vector<std::string> args;
    // Only a part of the expected message: it is searched for in the output, so a case may leave
    // out the tail that quotes the bad value, as the "4000" case does and the "-5" case does not.
    const char* reason;
};

// Each case is a process of its own and must fail in three ways at once: exit code 2, its own
// reason and the usage text. The cases cover missing values, values out of range, trailing or
// leading characters around a number, wrong letter case, and flags that conflict with or depend on
// another flag.
TEST(CommandLine, BadFlagsPrintUsageAndExitTwo) {
    const std::vector<BadFlag> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames takes a positive whole number"},
        {{"--frames", "12x"}, "--frames takes a positive whole number"},
        {{"--fixed-dt", "-1"}, "--fixed-dt takes seconds between 0 and 1"},
        {{"--fixed-dt", "nan"}, "--fixed-dt takes seconds between 0 and 1"},
        {{"--region", "FR"}, "--region takes EN or CN"},
        {{"--ad-mode", "two"}, "--ad-mode takes a whole number"},
        {{"--seed", "-4"}, "--seed takes a non-negative whole number"},
        {{"--ad-interval"}, "--ad-interval needs a value"},
        {{"--ad-interval", "-5"}, "--ad-interval takes seconds from 0 to 3600, not '-5'"},
        {{"--ad-interval", "4000"}, "--ad-interval takes seconds from 0 to 3600"},
        {{"--ad-interval", "1m"}, "--ad-interval takes seconds from 0 to 3600"},
        {{"--window", "1280"}, "--window takes a size such as 1280x720"},
        {{"--window", "100x100"}, "--window takes a size such as 1280x720"},
        {{"--window", "800x600x2"}, "--window takes a size such as 1280x720"},
        {{"--fixed-dt", " 0.02"}, "--fixed-dt takes seconds between 0 and 1"},
        {{"--fixed-dt", "0.02 "}, "--fixed-dt takes seconds between 0 and 1"},
        {{"--fixed-dt", "+0.02"}, "--fixed-dt takes seconds between 0 and 1"},
        {{"--headless", "--replay", "in.txt"}, "--replay needs the window; it cannot be used with --headless"},
        {{"--record", "out.txt", "--headless"}, "--record needs the window"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs the window"},
        {{"--headless", "--frame-times", "times.txt"}, "--frame-times needs the window"},
        {{"--frame-times"}, "--frame-times needs a value"},
        {{"--quality", "medium"}, "--quality takes high, low or auto, not 'medium'"},
        {{"--quality", "High"}, "--quality takes high, low or auto"},
        {{"--quality"}, "--quality needs a value"},
        {{"--ghosts", "maybe"}, "--ghosts takes on or off, not 'maybe'"},
        {{"--ghosts"}, "--ghosts needs a value"},
        {{"--fixed-dt", "0.02", "--draw-every", "0"}, "--draw-every takes a whole number from 1 to 1000, not '0'"},
        {{"--fixed-dt", "0.02", "--draw-every", "2.5"}, "--draw-every takes a whole number from 1 to 1000"},
        {{"--draw-every", "4"}, "--draw-every needs --fixed-dt"},
        {{"--headless", "--fixed-dt", "0.02", "--draw-every", "4"}, "--draw-every needs the window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        auto r = runProcess(appPath(), c.args);
        EXPECT_EQ(r.exitCode, 2) << c.reason;
        EXPECT_NE(r.out.find(c.reason), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("usage: jinglecart"), std::string::npos);
    }
}

// 80 frames of 0.02 s give the start-up chain 1.6 s of game time to get from the Load scene to the
// menu.
TEST(CommandLine, HeadlessRunGoesThroughTheStartUpChainToTheMenu) {
    // The process id keeps the folder apart from that of another test process running at the same
    // time.
    const auto dir = std::filesystem::temp_directory_path() / ("jc_cli_" + std::to_string(::getpid()));
    auto r = runProcess(appPath(), {"--headless", "--frames", "80", "--fixed-dt", "0.02", "--data-dir", dir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const auto load = r.out.find("scene 'Load' loaded");
    const auto menu = r.out.find("scene 'MainMenu' loaded");
    // Both lines must be found before their order is compared: npos is the largest size_t, so a
    // missing menu line would otherwise pass as coming after the load line.
    ASSERT_NE(load, std::string::npos) << r.out;
    ASSERT_NE(menu, std::string::npos) << r.out;
    EXPECT_LT(load, menu);
    std::filesystem::remove_all(dir);
}

// Every case asks for ad mode 0 and reads from the log which mode the game took: 0 with region CN,
// but 3 with region EN or with no region given.
TEST(CommandLine, AdModeZeroTurnsAdsOffOnlyInTheDomesticBuild) {
    struct Case {
        // Kept as a list of arguments so that the default case can be empty and add nothing to the
        // command line.
        std::vector<std::string> region;
        const char* mode;
    };
    const Case cases[] = {
        {{}, "==ggtype==3"}, {{"--region", "EN"}, "==ggtype==3"}, {{"--region", "CN"}, "==ggtype==0"}};
    for (const auto& c : cases) {
        std::vector<std::string> args{"--headless", "--frames", "5", "--fixed-dt", "0.02", "--ad-mode", "0"};
        args.insert(args.end(), c.region.begin(), c.region.end());
        SCOPED_TRACE(c.mode);
        const auto dir = std::filesystem::temp_directory_path() / ("jc_admode_" + std::to_string(::getpid()));
        args.insert(args.end(), {"--data-dir", dir.string()});
        auto r = runProcess(appPath(), args);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find(c.mode), std::string::npos) << r.out;
        // The folder's name is the same for all cases, so it has to go before the next one starts,
        // or that case would find this one's files.
        std::filesystem::remove_all(dir);
    }
    const auto usage = runProcess(appPath(), {"--help"}).out;
    EXPECT_NE(usage.find("the overseas build always shows ads"), std::string::npos) << usage;
}

// Three minutes of the default build played headless: the host's cap holds the interstitials
// to one a minute at most, none in the first minute and none while a level's clock runs, and
// says so for each it declines; with the cap off the same run shows more.
TEST(CommandLine, HeadlessRunsCapInterstitialsAsTheWindowDoes) {
    // Counts the interstitials in a log by searching again from one character past the last hit.
    // The text cannot overlap itself, so none is counted twice.
    const auto shown = [](const std::string& out) {
        int n = 0;
        for (size_t at = out.find("host: interstitial shown"); at != std::string::npos;
             at = out.find("host: interstitial shown", at + 1))
            ++n;
        return n;
    };
    const auto dir = std::filesystem::temp_directory_path() / ("jc_adcap_" + std::to_string(::getpid()));
    const std::vector<std::string> run{"--headless", "--autoplay", "--seed", "7",          "--frames",
                                       "9000",       "--fixed-dt", "0.02",   "--data-dir", dir.string()};
    auto capped = runProcess(appPath(), run);
    EXPECT_EQ(capped.exitCode, 0) << capped.out;
    // The uncapped run gets the same folder name, seed and flags. Clearing the folder makes it
    // start as fresh as the capped one, which leaves --ad-interval as the only difference.
    std::filesystem::remove_all(dir);
    std::vector<std::string> uncappedRun = run;
    uncappedRun.insert(uncappedRun.end(), {"--ad-interval", "0"});
    auto uncapped = runProcess(appPath(), uncappedRun);
    std::filesystem::remove_all(dir);
    // 9000 frames of 0.02 s are 180 s. With the first interstitial at 60 s at the earliest and a
    // minute between them, two fit, at 60 s and 120 s for example; a third could not come before
    // 180 s, when the run is over.
    EXPECT_LE(shown(capped.out), 2) << capped.out;
    EXPECT_NE(capped.out.find("interstitial declined, no fill: the player is driving against the level clock"),
              std::string::npos)
        << capped.out;
    const auto first = capped.out.find("host: interstitial shown");
    // At least one interstitial must get through the cap; without one there would be no time to
    // check below.
    ASSERT_NE(first, std::string::npos) << capped.out;
    // Reads the log time of the first interstitial: rfind goes back from its text to the nearest
    // '[', and atof takes the number after it and stops at the first character that is not part of
    // it. "[75.2]" in front of the text would give 75.2.
    EXPECT_GE(std::atof(capped.out.c_str() + capped.out.rfind('[', first) + 1), 60.0) << "none in the first minute";
    // The margin asks for at least three more than the capped run: if that showed 2, this one must
    // show 5 or more.
    EXPECT_GT(shown(uncapped.out), shown(capped.out) + 2) << uncapped.out;
}

// With no --frames the game has no end of its own, so the signal is what stops it. Both signals
// must lead to an orderly end: exit code 0, the message that progress was saved, and a save file
// in the folder.
TEST(CommandLine, HeadlessWithoutFramesRunsUntilInterruptedThenSaves) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const auto dir = std::filesystem::temp_directory_path() / ("jc_interrupt_" + std::to_string(::getpid()));
        // Level 1 takes far more than 300 frames: a run cut short there never logs its end.
        auto r = runProcessSignalledAfter(
            appPath(), {"--headless", "--autoplay", "--seed", "7", "--fixed-dt", "0.02", "--data-dir", dir.string()},
            "autoplay: mode 1 level 1 completed", signal);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("interrupted: progress saved, stopping"), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::exists(dir / "save.txt"));
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// Plays two runs of 44 s on one data folder, which is removed only after the second, so that the
// second can show what the first one saved.
TEST(CommandLine, AutoplayCompletesTheFirstLevelAndTheSaveFileKeepsTheReward) {
    const auto dir = std::filesystem::temp_directory_path() / ("jc_autoplay_" + std::to_string(::getpid()));
    auto r = runProcess(appPath(), {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt", "0.02",
                                    "--data-dir", dir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("autoplay: mode 1 level 1 completed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;

    // A second run reads the first run's save: level 2 is the next open level.
    auto again = runProcess(appPath(), {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt",
                                        "0.02", "--data-dir", dir.string()});
    // The arguments are the same as in the first run, seed included, so only the save can make
    // this run go on to level 2.
    EXPECT_NE(again.out.find("autoplay: mode 1 level 2 completed"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("coins 1640"), std::string::npos) << again.out;
    std::filesystem::remove_all(dir);
}

// The first level's best run is kept in the data folder; playing it again, its ghost drives
// beside the player unless --ghosts off says otherwise.
TEST(CommandLine, GhostsOffKeepsTheBestRunButLeavesItsGhostOut) {
    TempFolder dir;
    const std::vector<std::string> play{"--headless", "--autoplay", "--seed", "7",          "--frames",
                                        "2200",       "--fixed-dt", "0.02",   "--data-dir", dir.path().string()};
    // Both later runs need a best run on disk to report on, so the test stops here if this one
    // kept none.
    ASSERT_NE(runProcess(appPath(), play).out.find("ghost: the best run of mode 1 level 1 is kept"), std::string::npos);
    // Rewinds the save, then plays level 1 again with the extra flags. Each call rewinds for
    // itself, because completing the level in one run would open level 2 for the next.
    auto levelOneAgain = [&](std::vector<std::string> extra) {
        // As if the menu had lost the win: the autoplayer's next level is level 1 again.
        {
            // The inner block ends the store's life before the game is started on the same folder,
            // so the two never have the save open together.
            auto store = Store::open(dir / "save.txt", [](const std::string&) {});
            // Only the level progress is reset; the best run kept in the folder stays, and that is
            // what the ghost is made from.
            store->setInt(keys::kLevels, 0);
            // The change has to be on disk by now, since the game reads it from another process.
            store->commitNow();
        }
        std::vector<std::string> args = play;
        args.insert(args.end(), extra.begin(), extra.end());
        return runProcess(appPath(), args).out;
    };
    const std::string off = levelOneAgain({"--ghosts", "off"});
    // The line is checked in two parts, before and after a stretch that this test leaves open.
    EXPECT_NE(off.find("ghost: the best run of mode 1 level 1, "), std::string::npos) << off;
    EXPECT_NE(off.find(", is kept; ghosts are switched off"), std::string::npos) << off;
    const std::string on = levelOneAgain({"--ghosts", "on"});
    EXPECT_NE(on.find(", drives beside the player"), std::string::npos) << on;
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// The classic flow plays itself too: PLAY, the newest open delivery, the call, the drive, NEXT;
// its own save file keeps the reward, and the next run goes on with the next delivery.
TEST(CommandLine, AutoplayPlaysTheClassicFlowFromItsMainPageAndTheSaveKeepsTheReward) {
    TempFolder dir;
    const std::vector<std::string> args = {"--headless",       "--classic", "--autoplay", "--seed", "7",
                                           "--frames",         "1700",      "--fixed-dt", "0.02",   "--data-dir",
                                           dir.path().string()};
    auto r = runProcess(appPath(), args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The page numbers its levels from zero, so Level0 is delivery 1, and the second run's Level1
    // is delivery 2.
    EXPECT_NE(r.out.find("autoplay: classic taps MenuCanvas/LevelPage/Card/Levels/Level0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("autoplay: classic delivery 1 completed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    // Same arguments and same folder: the tap on Level1 instead of Level0 can only come from the
    // progress the first run saved.
    auto again = runProcess(appPath(), args);
    EXPECT_NE(again.out.find("autoplay: classic taps MenuCanvas/LevelPage/Card/Levels/Level1"), std::string::npos)
        << again.out;
    EXPECT_NE(again.out.find("autoplay: classic delivery 2 completed"), std::string::npos) << again.out;
}

}  // namespace
}  // namespace jc::test
