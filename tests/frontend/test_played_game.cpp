// The real game in a real (offscreen) window: a replay goes through the start-up chain and the
// menu into delivery level 1, answers the call and drives, taking a screenshot at the call panel
// and one on the road. The screenshots stay in build/screenshots for people to look at.
#include "support/process.hpp"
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
        const unsigned char* px = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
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

// Where a UI element lands on a 1280×720 screen, measured from the top-left.
Rect screenBox(GameObject& element) {
    std::vector<GameObject*> chain;
    for (GameObject* g = &element; g; g = g->parent()) chain.push_back(g);
    Rect r{0, 0, 1280, 720};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->getComponent<RectTransform>()) r = rt->resolve(r);
    return Rect{r.x, 720.0f - (r.y + r.height), r.width, r.height};
}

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

TEST(PlayedGame, ReplayAnswersTheCallAndDrivesWithTheCallerLineOnScreen) {
    TempFolder dir;
    const std::filesystem::path shots = std::filesystem::path(JC_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto callShot = shots / "call_panel.png";
    const auto driveShot = shots / "driving.png";
    std::filesystem::remove(callShot);
    std::filesystem::remove(driveShot);

    // A replay writes its screenshots into its own folder, so the script goes beside them.
    const auto script = shots / "level1.replay";
    {
        std::ofstream out(script);
        out << "# menu at frame ~51, the level 2 s after the press, the ring 6 s into the level\n"
            << "60 press Canvas/Levels/Level1\n"
            << "480 screenshot " << callShot.string() << "\n"
            << "490 press Canvas/CallPanel/Card/Answer\n"
            << "495 press Canvas/GamePlayPanel/Race\n"
            << "620 axis HControls Horizontal 0.5\n"
            << "760 screenshot " << driveShot.string() << "\n"
            << "780 release Canvas/GamePlayPanel/Race\n";
    }
    auto r = runProcess(JC_APP_PATH,
                        {"--region", "CN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.02", "--frames", "800",
                         "--replay", script.string(), "--data-dir", dir.path().string()},
                        windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos) GTEST_SKIP() << "no GL here: " << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("scene 'Scene_1' loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("script error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("replay:"), std::string::npos) << r.out;

    const Picture call = Picture::load(callShot);
    const Picture drive = Picture::load(driveShot);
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

} // namespace
} // namespace jc::test
