/*
 * Pairs scene names with builder functions that the engine calls later. The lambdas keep their own
 * copy of the settings, so the caller's object need not outlive registration.
 */
#include "scenes/scenes.hpp"

#include "engine/engine.hpp"
#include "game/level/auto_player.hpp"
#include "game/level/ghost_switch.hpp"
#include "game/state/scene_names.hpp"
#include "scenes/classic_scene.hpp"
#include "scenes/level_scene.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/walking_round_scene.hpp"

namespace jc::scenes {
void buildStartup(Scene& s, const GameSettings& settings);
void buildLoad(Scene& s, bool classic);
void buildMainMenu(Scene& s, const GameSettings& settings);

}  // namespace jc::scenes

namespace jc {

void registerGameScenes(Engine& engine, const GameSettings& settings) {
    using namespace scenes;
    // This switch sits in an engine extension rather than in a builder, so it is written once here
    // and not again when a level is built.
    engine.extension<GhostSwitch>().on = settings.ghosts;
    engine.registerScene(kStartup, [settings](Scene& s) { buildStartup(s, settings); });
    engine.registerScene(kLoad, [settings](Scene& s) { buildLoad(s, settings.classic); });
    engine.registerScene(kMainMenu, [settings](Scene& s) { buildMainMenu(s, settings); });
    // buildLevel takes no settings, so the auto player goes on afterwards as an object of its own.
    engine.registerScene(kLevel, [settings](Scene& s) {
        buildLevel(s);
        if (settings.autoplay) s.create("AutoPlayer").addComponent<AutoPlayer>();
    });
    engine.registerScene(kWalkingRound, buildWalkingRound);
    engine.registerScene(kClassic, [settings](Scene& s) {
        buildClassic(s);
        if (settings.autoplay) addClassicAutoPlayer(s);
    });
}

}  // namespace jc
