// Every text a player reads stands out from what is drawn behind it by a contrast ratio of at
// least 4.5 to 1 (the relative-luminance ratio of the web's accessibility guidelines), measured
// on the screenshots of a played game: the menu and its pages, the settings page, a level
// while the phone rings and while driving with the map open, the pause panel and the complete
// card. Each text's box and colour come from the screenshot's text file; what is behind it is
// the median of the pixels in its box that are plainly not its letters (the background between
// them, or the outline round them). A text drawn under a dimming panel, whose letters are not
// found in its own colour, is not in view and is left out.
#include "support/clone_paths.hpp"
#include "support/picture.hpp"
#include "support/process.hpp"
#include "support/shot_texts.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace jc::test {
namespace {

namespace fs = std::filesystem;

double channel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(int r, int g, int b) { return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b); }
double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Measure {
    bool inView = false;
    double contrast = 0;
};

// The text's letters are its colour, give or take the rounding of blending; "plainly not its
// letters" is far from that colour.
Measure measure(const Picture& p, const ShotText& t) {
    const int x0 = std::max(0, t.x), y0 = std::max(0, t.y);
    const int x1 = std::min(p.width, t.x + t.w), y1 = std::min(p.height, t.y + t.h);
    int ink = 0;
    std::vector<double> behind;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* px = &p.rgba[static_cast<size_t>((y * p.width + x) * 4)];
            const int d = std::max({std::abs(px[0] - t.r), std::abs(px[1] - t.g), std::abs(px[2] - t.b)});
            if (d <= 24) ++ink;
            if (d >= 90) behind.push_back(luminance(px[0], px[1], px[2]));
        }
    Measure m;
    const int area = std::max(1, (x1 - x0) * (y1 - y0));
    if (ink * 50 < area || behind.empty()) return m;  // not drawn in its colour: dimmed, or not there
    m.inView = true;
    std::nth_element(behind.begin(), behind.begin() + static_cast<long>(behind.size() / 2), behind.end());
    m.contrast = ratio(luminance(t.r, t.g, t.b), behind[behind.size() / 2]);
    return m;
}

TEST(Contrast, EveryTextInViewStandsOutFromWhatIsBehindIt) {
    TempFolder dir;
    const fs::path shots = fs::path(buildDir()) / "screenshots";
    fs::create_directories(shots);
    // A cart for sale in the garage; then menu, settings, garage, modes, levels (Enter presses
    // each page's main button), the level before and during the call, driving with the map,
    // paused, and the complete card.
    const std::pair<long, std::string> pictures[] = {
        {85, "contrast_for_sale.png"},  {170, "contrast_settings.png"},  {185, "contrast_menu.png"},
        {240, "contrast_garage.png"},   {300, "contrast_modes.png"},     {360, "contrast_levels.png"},
        {550, "contrast_level.png"},    {790, "contrast_call.png"},      {808, "contrast_paused.png"},
        {1060, "contrast_driving.png"}, {1760, "contrast_complete.png"},
    };
    // The same drive as the keyboard's own test, started a little later for the pause.
    std::vector<std::pair<long, std::string>> lines = {
        // First a cart for sale, its price on the gold BUY, and the notice of too few coins.
        {60, "press Canvas/MenuPanel/Play"},
        {70, "press Canvas/CartSelectionPanel/Tabs/Cart6"},
        {75, "press Canvas/CartSelectionPanel/Buy6"},
        {90, "press Canvas/CartSelectionPanel/Tabs/Cart0"},
        {95, "press Canvas/CartSelectionPanel/Back"},
        {160, "press Canvas/MenuPanel/Settings"},
        {175, "press Canvas/SettingsPanel/Card/Back"},
        {180, "key down Down"},
        {181, "key up Down"},
        {190, "key down Return"},
        {191, "key up Return"},
        {250, "key down Return"},
        {251, "key up Return"},
        {310, "key down Return"},
        {311, "key up Return"},
        {370, "key down Return"},
        {371, "key up Return"},
        {800, "key down Y"},
        {801, "key up Y"},
        {805, "key down Escape"},
        {806, "key up Escape"},
        {812, "key down Escape"},
        {813, "key up Escape"},
        {820, "key down Up"},
        {1282, "key down Left"},
        {1372, "key up Left"},
    };
    for (const auto& [frame, name] : pictures) {
        fs::remove(shots / name);
        lines.emplace_back(frame, "screenshot " + (shots / name).string());
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const fs::path script = shots / "contrast.replay";
    {
        std::ofstream out(script);
        for (const auto& [frame, line] : lines) out << frame << ' ' << line << '\n';
    }
    const auto r = runProcess(appPath(),
                              {"--region", "EN", "--seed", "5", "--fixed-dt", "0.02", kDrawEvery, kFewerFramesDrawn,
                               "--frames", "1770", "--replay", script.string(), "--data-dir", dir.path().string()},
                              windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (const auto& [frame, name] : pictures) {
        SCOPED_TRACE(name);
        const Picture p = Picture::load(shots / name);
        ASSERT_GT(p.width, 0);
        int measured = 0;
        for (const ShotText& t : shotTexts((shots / name).string() + ".txt")) {
            const Measure m = measure(p, t);
            if (!m.inView) continue;
            ++measured;
            EXPECT_GE(m.contrast, 4.5) << "\"" << t.text << "\" at " << t.x << "," << t.y << " in colour " << t.r << " "
                                       << t.g << " " << t.b;
        }
        EXPECT_GT(measured, 0) << "texts in view";
    }
}

}  // namespace
}  // namespace jc::test
