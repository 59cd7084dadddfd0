// The phone's start-up on the desktop: the game starts from a folder laid out as the APK's
// assets (the data files and the game's face, packed by android/app/pack_assets.cmake), with its
// save file in a fresh "internal storage", the publisher's host and the phone's services over
// JNI on the JDK's VM with Java doubles of the host app and of the phone's framework classes.
#include "android_game.hpp"

#include "engine/driver/frame_driver.hpp"
#include "engine/engine.hpp"
#include "frontend/ui/glyph_cache.hpp"
#include "frontend/ui/texture_atlas.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"
#include "java_vm.hpp"
#include "support/temp_folder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace jc::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPhone = "android/app/Activity";

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AndroidStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = TestVm::get().env;
        activity = newTestActivity(*env);
        setStaticInt(*env, kPhone, "networkType", 1);  // on wifi
        phoneEvents(*env);
        // A copy of the APK's assets, which a test may change.
        fs::copy(JC_ANDROID_ASSETS, assets.path(), fs::copy_options::recursive);
    }
    void TearDown() override {
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteGlobalRef(activity);
    }

    AndroidStart start(std::function<int(Engine&, const WindowOptions&)> run) {
        AndroidStart s;
        s.internalStorage = storage.path();
        s.assetPrefix = assets.path().string() + "/";
        s.vm = TestVm::get().vm;
        s.activity = [this](JNIEnv& e) { return e.NewLocalRef(activity); };
        s.run = std::move(run);
        return s;
    }

    JNIEnv* env = nullptr;
    jobject activity = nullptr;
    TempFolder assets;
    TempFolder storage;
};

TEST_F(AndroidStartTest, TheMenuComesUpFromTheAssetsWithTheGamesFaceAndThePhonesServices) {
    // The garage's first cart renamed in the packed carts.json: the game must read the copy that
    // came out of the assets, not a file of the machine it was built on.
    std::string carts = readAll(assets / "carts.json");
    const auto at = carts.find("\"Monster Jeep\"");
    ASSERT_NE(at, std::string::npos);
    carts.replace(at, 14, "\"Packed Sleigh\"");
    std::ofstream(assets / "carts.json", std::ios::trunc) << carts;

    bool ran = false;
    const int rc = runAndroidGame(start([&](Engine& engine, const WindowOptions& w) {
        ran = true;
        // Landscape either way up, and the Back key left to the game.
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "1");

        // The window writes with the packed face, which has the game's Chinese.
        EXPECT_EQ(fs::path(w.font.file), storage / kGameFontAsset);
        TextureAtlas atlas;
        std::string error;
        auto face = GlyphCache::open(atlas, w.font.file, w.font.index, &error);
        if (!face) {
            ADD_FAILURE() << error;
        } else {
            for (char32_t c : std::u32string(U"圣诞老人开始游戏"))
                EXPECT_TRUE(face->provides(c)) << static_cast<unsigned>(c);
        }

        FrameDriver driver(engine, 0.02f);
        if (!driver.runUntil([] { return MainMenuScript::Instance.get() != nullptr; }, 10)) {
            ADD_FAILURE() << "no menu";
            return 1;
        }
        driver.runFor(3);
        EXPECT_TRUE(driver.press("Canvas/MenuPanel/Play"));
        driver.runFor(0.5);
        EXPECT_EQ(driver.component<Text>("Canvas/CartSelectionPanel/Info/CartName").text, "Packed Sleigh");

        // Back goes back to the menu, then asks whether to leave.
        w.onBack();
        driver.runFor(0.5);
        EXPECT_TRUE(driver.isActive("Canvas/MenuPanel"));
        w.onBack();
        driver.runFor(0.5);
        EXPECT_TRUE(driver.isActive("Canvas/ExitPanel"));
        EXPECT_TRUE(driver.press("Canvas/ExitPanel/Card/No"));
        driver.runFor(0.5);

        // SHARE pays its coins on wifi and shows the phone's share sheet.
        const int coins = engine.store().getInt(keys::kTotalSP);
        EXPECT_TRUE(driver.press("Canvas/MenuPanel/Share"));
        driver.runFor(0.5);
        EXPECT_EQ(engine.store().getInt(keys::kTotalSP), coins + 50);
        const std::string shared = phoneEvents(*env);
        EXPECT_EQ(shared.rfind("startActivity android.intent.action.CHOOSER \"Share Via\" {android.intent.action.SEND "
                               "type=text/plain",
                               0),
                  0u)
            << shared;

        // EXIT, YES: the activity finishes and the game's loop ends.
        EXPECT_TRUE(driver.press("Canvas/MenuPanel/Exit"));
        driver.runFor(0.5);
        EXPECT_TRUE(driver.press("Canvas/ExitPanel/Card/Yes"));
        EXPECT_TRUE(engine.quitRequested());
        waitForUiThread(*env);
        EXPECT_EQ(phoneEvents(*env), "finish on ui");
        return 0;
    }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(rc, 0);
    // The progress is in the app's own storage, beside the copies of the game's files.
    EXPECT_NE(readAll(storage / "save.txt").find("TotalSP=50\n"), std::string::npos);
    for (const char* copied : {"carts.json", "levels.json", "town.json", "traffic.json", kGameFontAsset})
        EXPECT_TRUE(fs::is_regular_file(storage / copied)) << copied;
}

TEST_F(AndroidStartTest, AFileMissingFromTheAssetsStopsTheStartBeforeAnyFrame) {
    for (const char* missing :
         {"carts.json", "levels.json", "publisher.json", "town.json", "traffic.json", kGameFontAsset}) {
        SCOPED_TRACE(missing);
        TempFolder apk;
        fs::copy(assets.path(), apk.path(), fs::copy_options::recursive);
        fs::remove(apk / missing);
        AndroidStart s = start([](Engine&, const WindowOptions&) {
            ADD_FAILURE() << "the game ran";
            return 0;
        });
        s.assetPrefix = apk.path().string() + "/";
        EXPECT_EQ(runAndroidGame(s), 1);
    }
}

}  // namespace
}  // namespace jc::test
