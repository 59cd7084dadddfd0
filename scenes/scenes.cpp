#include "scenes/scenes.hpp"

#include "engine/engine.hpp"
#include "game/level/auto_player.hpp"
#include "game/state/scene_names.hpp"
#include "scenes/level_scene.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/walking_round_scene.hpp"

namespace jc::scenes {
void buildStartup(Scene& s, const GameSettings& settings);
void buildLoad(Scene& s);
void buildMainMenu(Scene& s, bool autoplay);

// The scenes later work fills in stay registered under their names, so every load resolves.
static void buildPlaceholder(Scene& s, const std::string& title) {
    addCamera(s, "Main Camera", Color::rgb(30, 50, 80));
    auto& canvas = addCanvas(s, "Canvas");
    addLabel(canvas, "Title", title, 48, Color::white());
}
}  // namespace jc::scenes

namespace jc {

void registerGameScenes(Engine& engine, const GameSettings& settings) {
    using namespace scenes;
    engine.registerScene(kStartup, [settings](Scene& s) { buildStartup(s, settings); });
    engine.registerScene(kLoad, buildLoad);
    engine.registerScene(kMainMenu, [settings](Scene& s) { buildMainMenu(s, settings.autoplay); });
    engine.registerScene(kLevel, [settings](Scene& s) {
        buildLevel(s);
        if (settings.autoplay) s.create("AutoPlayer").addComponent<AutoPlayer>();
    });
    engine.registerScene(kWalkingRound, buildWalkingRound);
    engine.registerScene(kClassic, [](Scene& s) { buildPlaceholder(s, "Classic"); });
}

}  // namespace jc
