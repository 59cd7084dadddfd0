// The menu scene as built: every button reaches a method, the garage shows the cart file, and
// a bad cart file gives a plain error scene.
#include "support/menu_fixture.hpp"

#include "game/menu/menu_auto_player.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "scenes/cart_data.hpp"
#include "scenes/scenes.hpp"

#include <fstream>

namespace jc::test {
namespace {

using MenuScene = MenuFixture;

// Visits the object first and then its children, depth first, without asking whether they are
// active, so buttons on hidden panels are reached too.
void eachObject(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (const auto& c : g.children()) eachObject(*c, fn);
}

// Walks every root of the active scene and checks each binding by name against its target's method
// table; nothing is pressed, so a misspelt method shows up without running it.
TEST_F(MenuScene, EveryButtonIsBoundToAMethodItsTargetHas) {
    openMenu();
    int buttons = 0;
    for (const auto& root : engine->activeScene()->roots())
        eachObject(*root, [&](GameObject& g) {
            Button* b = g.getComponent<Button>();
            if (!b) return;
            ++buttons;
            EXPECT_FALSE(b->onClick.empty()) << g.path() << " does nothing";
            for (const Binding& binding : b->onClick) {
                // A null target must stop here because the next check dereferences it. ASSERT
                // returns only from the lambda, so the walk still goes on to the remaining
                // objects.
                ASSERT_TRUE(binding.target) << g.path();
                EXPECT_TRUE(binding.target->methods().find(binding.method))
                    << g.path() << " names " << binding.method << " on " << binding.target->typeName();
            }
        });
    // Without this floor, a scene that came up empty would pass, since the checks above run only
    // for buttons that are found.
    EXPECT_GT(buttons, 80);
}

TEST_F(MenuScene, TheGarageShowsTheCartFile) {
    openMenu();
    const auto& carts = scenes::gameCartData().carts;
    // Fatal on a wrong size, because the loop below indexes entries 0 to 6.
    ASSERT_EQ(menu().CartNameList.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(menu().CartNameList[i], carts[static_cast<size_t>(i)].name) << i;
        EXPECT_EQ(menu().CartPrices[i], carts[static_cast<size_t>(i)].price) << i;
    }
    // The prices are pinned here as well as compared with the menu above, so a price changed in
    // the cart file has to be changed in this list too.
    const int prices[] = {0, 15000, 25000, 40000, 55000, 70000, 100000};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(carts[static_cast<size_t>(i)].price, prices[i]) << i;
    EXPECT_EQ(carts[6].name, "愤怒白熊车");
    // Each cart after the first drives at least as fast and turns at least as well.
    for (size_t i = 1; i < carts.size(); ++i) {
        // Top speed and acceleration must rise strictly from cart to cart; only the turn rate may
        // stay equal.
        EXPECT_GT(carts[i].driving.topSpeed, carts[i - 1].driving.topSpeed) << i;
        EXPECT_GT(carts[i].driving.acceleration, carts[i - 1].driving.acceleration) << i;
        EXPECT_GE(carts[i].driving.turnRate, carts[i - 1].driving.turnRate) << i;
    }
    EXPECT_EQ(menu().PosCam.size(), 8);
    EXPECT_EQ(menu().MyCarts.size(), 8);
    EXPECT_FALSE(engine->activeScene()->findPath("MenuAutoPlayer"));
}

TEST(MenuSceneLanguage, AnOverseasBuildNamesTheCartsInEnglish) {
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        // The inner scope destroys the engine while the host is still alive and current; the host
        // pointer is cleared only after that.
        Engine engine;
        registerGameScenes(engine);
        engine.loadSceneNow(scenes::kStartup);
        engine.step(0.02f);
        engine.loadSceneNow(scenes::kMainMenu);
        engine.step(0.02f);
        EXPECT_EQ(MainMenuScript::Instance->CartNameList[0], scenes::gameCartData().carts[0].nameEn);
    }
    HostApp::setCurrent(nullptr);
}

// Each case writes a broken file, opens the menu on it and expects three things: the general
// message and the specific problem in the log, and the file's path on the error screen.
TEST_F(MenuScene, ABadCartFileGivesAPlainErrorSceneNotACrash) {
    struct Case {
        const char* content;
        const char* problem;
    };
    const std::string cart =
        R"({"cart": 0, "name": "a", "nameEn": "a", "price": 0, "bars": {"acceleration": 1, "speed": 1, "handling": 1}, "driving": {}})";
    // The entries 1 to 6 are fillers that bring the list to seven, so the count check passes and
    // the first cart is examined. With price 5 and empty driving settings that cart is accepted,
    // and the complaint moves on to cart 1, the bare number 1. The 1e400 cases list a single cart
    // yet expect the unreadable value to be named, not the count.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"carts": []})", "the \"format\" header is missing"},
        {R"({"format": [], "carts": []})", "carts: must list exactly 7 carts"},
        {R"({"format": [], "carts": [{"cart": 0, "name": "a", "nameEn": "a", "price": 0, "bars": {"acceleration": 1, "speed": 1, "handling": 1}, "driving": {"topSpeed": -3}}, 1, 2, 3, 4, 5, 6]})",
         "cart 0 driving: cart settings: 'topSpeed' must be from"},
        {R"({"format": [], "carts": [{"cart": 0, "name": "a", "nameEn": "a", "price": 5, "bars": {"acceleration": 1, "speed": 1, "handling": 1}, "driving": {}}, 1, 2, 3, 4, 5, 6]})",
         "cart 1: a cart must be an object"},
        {R"({"format": [], "carts": [{"cart": 1}, 1, 2, 3, 4, 5, 6]})", "cart 0: \"cart\" must be 0"},
        // A number too large for the reader: the error screen naming it, not a black menu.
        {R"({"format": [], "carts": [{"cart": 0, "driving": {"topSpeed": 1e400}}]})",
         "carts[0].driving.topSpeed: the value cannot be read"},
        {R"({"format": [], "carts": [{"cart": 0, "name": "a", "nameEn": "a", "price": 0, "bars": {"acceleration": 1e400}}]})",
         "carts[0].bars.acceleration: the value cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const auto bad = dir / "carts.json";
        {
            // The scope closes the stream, so the whole text is on disk before the menu reads it.
            std::ofstream out(bad);
            out << c.content;
        }
        scenes::useCartFile(bad);
        // Cleared for each case, otherwise the general message logged by an earlier case would
        // satisfy the check for this one.
        engine->log().clear();
        openMenu();
        scenes::useCartFile({});
        run(0.5);
        EXPECT_TRUE(logged("the menu cannot be built"));
        EXPECT_TRUE(logged(c.problem)) << engine->log().count("");
        EXPECT_NE(text("Canvas/Problem").find(bad.string()), std::string::npos);
        EXPECT_EQ(scriptErrors(), 0);
    }
    // The game's own file is read again afterwards.
    openMenu();
    EXPECT_TRUE(MainMenuScript::Instance);
    EXPECT_FALSE(logged("script error"));
}

TEST(MenuSceneAutoplay, TheAutoplayerTapsThroughTheMenuToTheNextOpenLevel) {
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        Engine engine;
        GameSettings settings;
        settings.autoplay = true;
        registerGameScenes(engine, settings);
        // Stored before any scene loads: with 4 under this key, the autoplayer is expected to
        // choose level index 5.
        engine.store().setInt(keys::kLevels, 4);
        FrameDriver driver(engine, 0.02f);
        driver.load(scenes::kStartup);
        driver.step();
        driver.load(scenes::kMainMenu);
        // Fatal if the level scene is not reached, since the stored choices checked below are made
        // on the way there.
        ASSERT_TRUE(driver.runUntil([&] { return engine.activeSceneName() == scenes::kLevel; }, 10.0));
        EXPECT_EQ(engine.store().getInt(keys::kMode), 1);
        EXPECT_EQ(engine.store().getInt(keys::kLevelIndex), 5);
        EXPECT_EQ(engine.store().getInt(keys::kCartNo), 0);
        // Exactly one log line per tap is required, so a button tapped twice fails just as a
        // skipped one does.
        for (const char* tap : {"Canvas/MenuPanel/Play", "Canvas/CartSelectionPanel/SelectBtn",
                                "Canvas/ModeSelection/Mode1", "Canvas/LevelSelectionPanel/Next"})
            EXPECT_EQ(engine.log().count(std::string("autoplay: menu taps ") + tap), 1) << tap;
    }
    HostApp::setCurrent(nullptr);
}

}  // namespace
}  // namespace jc::test
