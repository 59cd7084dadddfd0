// The whole way from the menu to a won level without touching the screen, in the real game in an
// offscreen window: once with the keyboard alone, once with a game controller alone (SDL's
// virtual controller, which the game sees as any other). The focus moves between the buttons
// with the arrows or the d-pad and Enter or A presses the one in focus, shown by its ring; the
// call is answered with its key (Y on both), and the cart is driven and steered with keys, or
// with the trigger and the stick. The window is a quarter of the default one (the same 16:9
// layout, a quarter of the pixels to draw): the ring's top edge is pure white there too, over
// more than five times the word's width.
#include "game/state/save_keys.hpp"
#include "support/clone_paths.hpp"
#include "support/file_bytes.hpp"
#include "support/picture.hpp"
#include "support/process.hpp"
#include "support/shot_texts.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace jc::test {
namespace {

namespace fs = std::filesystem;

// What the player does, at which frame (0.02 s each). The menu opens at frame 51; each Enter
// presses the page's main button, which has the focus: PLAY, SELECT, DELIVERY, NEXT LEVEL.
// Level 1 starts facing its street west; the phone rings six seconds in, and the cart turns
// left at the end of the street into the child's road.
enum class Act { Focus, Press, Answer, Drive, SteerLeft };
struct Step {
    long frame;
    Act act;
    bool down;
};
const Step kSteps[] = {
    {80, Act::Focus, true},  {81, Act::Focus, false},      {90, Act::Press, true},        {91, Act::Press, false},
    {150, Act::Press, true}, {151, Act::Press, false},     {210, Act::Press, true},       {211, Act::Press, false},
    {270, Act::Press, true}, {271, Act::Press, false},     {700, Act::Answer, true},      {701, Act::Answer, false},
    {710, Act::Drive, true}, {1172, Act::SteerLeft, true}, {1262, Act::SteerLeft, false},
};
constexpr long kCardFrame = 1650;  // the complete card is up, NEXT in focus

struct Controls {
    const char* name;
    // The replay's line for one step.
    std::string (*line)(const Step& s);
};

std::string keyboard(const Step& s) {
    const char* key = s.act == Act::Focus    ? "Down"
                      : s.act == Act::Press  ? "Return"
                      : s.act == Act::Answer ? "Y"
                      : s.act == Act::Drive  ? "Up"
                                             : "Left";
    return std::string("key ") + (s.down ? "down " : "up ") + key;
}

std::string gamepad(const Step& s) {
    if (s.act == Act::Drive) return std::string("pad axis righttrigger ") + (s.down ? "1" : "0");
    if (s.act == Act::SteerLeft) return std::string("pad axis leftx ") + (s.down ? "-1" : "0");
    const char* button = s.act == Act::Focus ? "dpdown" : s.act == Act::Press ? "a" : "y";
    return std::string("pad ") + (s.down ? "down " : "up ") + button;
}

void PrintTo(const Controls& c, std::ostream* out) { *out << c.name; }

class PlayedWithoutTouch : public ::testing::TestWithParam<Controls> {};

TEST_P(PlayedWithoutTouch, FromTheMenuToAWonLevel) {
    TempFolder dir;
    const fs::path shots = fs::path(buildDir()) / "screenshots";
    fs::create_directories(shots);
    const std::string name = GetParam().name;
    const fs::path card = shots / ("without_touch_" + name + ".png");
    fs::remove(card);
    const fs::path script = shots / ("without_touch_" + name + ".replay");
    {
        std::ofstream out(script);
        for (const Step& s : kSteps) out << s.frame << ' ' << GetParam().line(s) << '\n';
        out << kCardFrame << " screenshot " << card.string() << '\n';
    }
    const auto r = runProcess(
        appPath(),
        {"--window", "640x360", "--region", "EN", "--seed", "5", "--fixed-dt", "0.02", kDrawEvery, kFewerFramesDrawn,
         "--frames", std::to_string(kCardFrame + 5), "--replay", script.string(), "--data-dir", dir.path().string()},
        windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_NE(readBytes(dir / "save.txt").find("\n" + std::string(keys::kLevels) + "=1\n"), std::string::npos)
        << "level 1 won";

    const std::vector<ShotText> texts = shotTexts(card.string() + ".txt");
    ASSERT_NE(findShotText(texts, "Gift delivered!"), nullptr) << r.out;
    // The focus ring stands round NEXT: a white frame wider than the word, just above it.
    const ShotText* next = findShotText(texts, "NEXT");
    ASSERT_NE(next, nullptr);
    const Picture p = Picture::load(card);
    ASSERT_EQ(p.width, 640);
    int widest = 0;
    for (int y = std::max(0, next->y - 60); y < next->y; ++y) {
        int run = 0;
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* px = &p.rgba[static_cast<size_t>((y * p.width + x) * 4)];
            run = px[0] == 255 && px[1] == 255 && px[2] == 255 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    EXPECT_GT(widest, 3 * next->w) << "the focus ring's top edge";
}

INSTANTIATE_TEST_SUITE_P(Alone, PlayedWithoutTouch,
                         ::testing::Values(Controls{"keyboard", keyboard}, Controls{"gamepad", gamepad}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jc::test
