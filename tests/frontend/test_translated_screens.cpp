// The real game in an offscreen window, once as the domestic build and once as the overseas
// one: a replay takes a screenshot of the menu and one of the level's call panel, and beside
// each the game writes the texts the UI laid out in that frame. The domestic screens hold
// Chinese; the overseas ones hold none. The pictures stay in build/screenshots. What is read is
// the words, not where they are, so the window is a quarter of the default one (the same 16:9
// layout, a quarter of the pixels to draw).
#include "support/clone_paths.hpp"
#include "support/languages.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace jc::test {
namespace {

// The texts a screenshot's text file lists, without its first line (which names the screenshot)
// and the boxes after them ("@ X Y W H R G B TEXT").
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    std::string line;
    std::getline(in, line);
    EXPECT_TRUE(line.starts_with("# Jingle Cart: the texts on the screenshot ")) << line;
    while (std::getline(in, line) && !line.starts_with("@ ")) out.push_back(line);
    return out;
}

struct Region {
    const char* flag;
    bool domestic;
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const Region& c, std::ostream* os) { *os << c.flag; }

class TranslatedScreens : public ::testing::TestWithParam<Region> {};

TEST_P(TranslatedScreens, TheMenuAndTheCallPanelReadInTheBuildsLanguage) {
    const Region region = GetParam();
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(buildDir()) / "screenshots";
    std::filesystem::create_directories(shots);
    const std::string suffix = region.domestic ? "_cn" : "_en";
    const auto menuShot = shots / ("menu" + suffix + ".png");
    const auto callShot = shots / ("call_panel" + suffix + ".png");
    for (const auto& f : {menuShot, callShot}) {
        std::filesystem::remove(f);
        std::filesystem::remove(f.string() + ".txt");
    }
    // A replay writes its screenshots into its own folder, so the script goes beside them.
    const auto script = shots / ("screens" + suffix + ".replay");
    {
        std::ofstream out(script);
        // The overseas build always has ads: the menu's interstitial comes 3.5 s in, the level's
        // 1.5 s after it opens, each holding the game still until its close button is pressed.
        const auto closeAd = [&](int frame) {
            if (!region.domestic) out << frame << " down 1 0.0508 0.0903\n" << frame + 1 << " up 1 0.0508 0.0903\n";
        };
        out << "# the menu at frame ~51 (in the domestic build under the healthy-gaming advice for 2 s),\n"
            << "# the level 2 s after the level's button, the ring 6 s into it\n"
            << "160 screenshot " << menuShot.string() << "\n"
            << "165 press Canvas/MenuPanel/Play\n"
            << "175 press Canvas/CartSelectionPanel/SelectBtn\n"
            << "185 press Canvas/ModeSelection/Mode1\n"
            << "195 press Canvas/LevelSelectionPanel/Levels/Level1\n";
        for (int frame : {240, 420, 460}) closeAd(frame);
        out << "700 screenshot " << callShot.string() << "\n";
    }
    auto r = runProcess(
        appPath(),
        {"--region", region.flag, "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02", kDrawEvery, kFewerFramesDrawn,
         "--frames", "710", "--window", "640x360", "--replay", script.string(), "--data-dir", dir.path().string()},
        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;

    for (const auto& shot : {menuShot, callShot}) {
        SCOPED_TRACE(shot.filename().string());
        ASSERT_GT(std::filesystem::file_size(shot), 0u);
        const std::vector<std::string> texts = linesOf(shot.string() + ".txt");
        ASSERT_GT(texts.size(), 3u);
        int chinese = 0;
        for (const std::string& t : texts) {
            chinese += hasCjk(t) ? 1 : 0;
            EXPECT_FALSE(region.domestic ? hasLatin(t) : hasCjk(t)) << "\"" << t << "\"";
        }
        EXPECT_EQ(chinese > 0, region.domestic);
    }
    const std::vector<std::string> call = linesOf(callShot.string() + ".txt");
    const std::string line = region.domestic ? " 正在打电话给你" : " is calling you";
    EXPECT_TRUE(std::any_of(call.begin(), call.end(), [&](const std::string& t) { return t.ends_with(line); }));
}

INSTANTIATE_TEST_SUITE_P(Builds, TranslatedScreens, ::testing::Values(Region{"CN", true}, Region{"EN", false}),
                         [](const auto& info) { return info.param.domestic ? "domestic" : "overseas"; });

}  // namespace
}  // namespace jc::test
