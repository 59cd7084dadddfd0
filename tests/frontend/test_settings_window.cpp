// The settings page in the real game, in an offscreen window: every row changes what it says
// (and the interface size the page itself), the keys are remapped by pressing one, and a game
// started afresh on the same data folder has them all: the page shows them, the level opens
// with the pedals on the left, and the cart drives itself once the call is answered; the classic
// flow, started on that folder, has its pedals on the left too.
#include "support/clone_paths.hpp"
#include "support/picture.hpp"
#include "support/process.hpp"
#include "support/shot_texts.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace jc::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCard = "Canvas/SettingsPanel/Card/";
// What is read is the words on screen, their sizes against each other and which half of the
// screen they are in, none of which needs the default window: a quarter of its pixels to draw.
constexpr const char* kWindow = "640x360";
constexpr int kHalfWidth = 320;

struct GameRunResult {
    ProcessResult result;
    bool skipped = false;
};

GameRunResult play(const fs::path& dataDir, const std::string& name, const std::vector<std::string>& lines, long frames,
                   const std::vector<std::string>& extra = {}) {
    const fs::path shots = fs::path(buildDir()) / "screenshots";
    fs::create_directories(shots);
    const fs::path script = shots / (name + ".replay");
    {
        std::ofstream out(script);
        for (const std::string& l : lines) out << l << '\n';
    }
    std::vector<std::string> args{"--window",   kWindow,
                                  "--region",   "EN",
                                  "--seed",     "5",
                                  "--fixed-dt", "0.02",
                                  kDrawEvery,   kFewerFramesDrawn,
                                  "--frames",   std::to_string(frames),
                                  "--replay",   script.string(),
                                  "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    GameRunResult run;
    run.result = runProcess(appPath(), args, windowedGameEnv());
    run.skipped = run.result.exitCode == 1 && run.result.out.find("GL") != std::string::npos;
    return run;
}

fs::path shot(const std::string& name) { return fs::path(buildDir()) / "screenshots" / name; }

std::vector<ShotText> textsOf(const std::string& name) { return shotTexts(shot(name).string() + ".txt"); }

int count(const std::vector<ShotText>& texts, const std::string& text) {
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const ShotText& t) { return t.text == text; }));
}

TEST(SettingsWindow, EverySettingShowsItsChangeAndAFreshGameKeepsThem) {
    TempFolder dir;
    for (const char* f : {"settings_before.png", "settings_after.png", "settings_restart.png", "settings_level.png",
                          "settings_classic.png"})
        fs::remove(shot(f));
    const std::string card = kCard;
    const GameRunResult first = play(
        dir.path(), "settings_change",
        {"80 press Canvas/MenuPanel/Settings", "90 screenshot settings_before.png", "100 press " + card + "MusicDown",
         "101 press " + card + "EffectsDown", "102 press " + card + "SteeringUp", "103 press " + card + "LeftHanded",
         "104 press " + card + "AutoAccelerate", "105 press " + card + "Camera", "106 press " + card + "InterfaceSize",
         "107 press " + card + "Ghosts", "108 press " + card + "Quality", "110 press " + card + "Drive",
         "112 key down I", "113 key up I", "120 screenshot settings_after.png"},
        125);
    if (first.skipped) GTEST_SKIP() << "no GL here: " << first.result.out;
    ASSERT_EQ(first.result.exitCode, 0) << first.result.out;
    EXPECT_EQ(first.result.out.find("replay:"), std::string::npos) << first.result.out;

    const std::vector<ShotText> before = textsOf("settings_before.png"), after = textsOf("settings_after.png");
    EXPECT_EQ(count(before, "100 %"), 3) << "music, effects and steering at their defaults";
    EXPECT_EQ(count(after, "90 %"), 2) << "music and effects one step down";
    const char* changed[] = {"110 %", "FAR", "LARGE", "HIGH", "I"};
    for (const char* t : changed) EXPECT_EQ(count(after, t), 1) << t;
    EXPECT_EQ(count(after, "ON"), 2) << "left-handed, auto-accelerate";
    EXPECT_EQ(count(after, "OFF"), 1) << "ghosts";
    // The large interface takes effect at once: the page's own caption grows.
    const ShotText* small = findShotText(before, "SETTINGS");
    const ShotText* large = findShotText(after, "SETTINGS");
    ASSERT_TRUE(small && large);
    EXPECT_GT(large->h, small->h * 1.08);

    // A fresh game on the same folder: the page as it was left, and the level as it says.
    const GameRunResult second =
        play(dir.path(), "settings_restart",
             {"80 press Canvas/MenuPanel/Settings", "90 screenshot settings_restart.png", "95 press " + card + "Back",
              "100 key down Down", "101 key up Down", "110 key down Return", "111 key up Return", "170 key down Return",
              "171 key up Return", "230 key down Return", "231 key up Return", "290 key down Return",
              "291 key up Return", "720 key down Y", "721 key up Y", "830 screenshot settings_level.png"},
             835);
    ASSERT_EQ(second.result.exitCode, 0) << second.result.out;
    EXPECT_EQ(second.result.out.find("cannot be used"), std::string::npos) << second.result.out;
    const std::vector<ShotText> again = textsOf("settings_restart.png");
    for (const char* t : changed) EXPECT_EQ(count(again, t), 1) << t;
    EXPECT_EQ(count(again, "90 %"), 2);
    const ShotText* restarted = findShotText(again, "SETTINGS");
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(restarted->h, large->h);

    const std::vector<ShotText> level = textsOf("settings_level.png");
    // The pedals' words on the left (the steering buttons show arrows, which the level's own test
    // follows to the right).
    const ShotText* go = findShotText(level, "GO");
    const ShotText* brake = findShotText(level, "BRAKE");
    ASSERT_TRUE(go && brake) << second.result.out;
    EXPECT_LT(go->x, kHalfWidth) << "the pedals on the left";
    EXPECT_LT(brake->x, kHalfWidth);
    // Nobody holds a key: auto-accelerate drives the cart on.
    EXPECT_EQ(findShotText(level, "0 km/h"), nullptr);

    // The classic flow reads the same settings: its pedals stand on the left, its steering on
    // the right, "<" left of ">".
    const GameRunResult classic =
        play(dir.path(), "settings_classic",
             {"70 press MenuCanvas/MainPage/Play", "75 press MenuCanvas/LevelPage/Card/Levels/Level0",
              "570 press GameplayCanvas/CallPanel/Card/Answer", "590 screenshot settings_classic.png"},
             595, {"--classic", "--ad-mode", "0"});
    ASSERT_EQ(classic.result.exitCode, 0) << classic.result.out;
    EXPECT_EQ(classic.result.out.find("replay:"), std::string::npos) << classic.result.out;
    const std::vector<ShotText> drive = textsOf("settings_classic.png");
    const ShotText* classicGo = findShotText(drive, "GO");
    const ShotText* classicBrake = findShotText(drive, "BRAKE");
    ASSERT_TRUE(classicGo && classicBrake) << classic.result.out;
    EXPECT_LT(classicGo->x, classicBrake->x) << "GO at the edge";
    EXPECT_LT(classicBrake->x, kHalfWidth);
}

}  // namespace
}  // namespace jc::test
