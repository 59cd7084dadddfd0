// Every picture the menu scene names is one the UI draws.
#include "frontend/drawing_kit.hpp"
#include "frontend/offscreen_gl.hpp"
#include "frontend/ui/sprite_registry.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

namespace jc {
namespace {

using MenuPictures = test::DrawingTest;

// Calls fn on the object first, then on its whole subtree, without asking whether an object is
// active, so hidden pages are checked too.
void eachObject(const GameObject& g, const std::function<void(const GameObject&)>& fn) {
    fn(g);
    for (const auto& c : g.children()) eachObject(*c, fn);
}

TEST_F(MenuPictures, EverySpriteTheMenuNamesIsDrawn) {
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        // The inner block destroys the engine while the host is still the current one.
        Engine engine;
        registerGameScenes(engine);
        engine.loadSceneNow(scenes::kStartup);
        engine.loadSceneNow(scenes::kMainMenu);
        int named = 0;
        for (const auto& root : engine.activeScene()->roots())
            eachObject(*root, [&](const GameObject& g) {
                const Image* image = g.getComponent<Image>();
                if (!image || image->sprite.empty()) return;
                ++named;
                // A name passes if either the engine's resources or the kit's registry knows it.
                EXPECT_TRUE(engine.resources().sprite(image->sprite) || kit->sprites->find(image->sprite))
                    << g.path() << " names the sprite " << image->sprite;
            });
        // Without this floor a menu that loaded empty would pass with nothing checked; 41 is the
        // least that passes.
        EXPECT_GT(named, 40);
    }
    // The host is a local, so the global pointer must be cleared before it goes out of scope.
    HostApp::setCurrent(nullptr);
}

}  // namespace
}  // namespace jc
