// The start-up chain: "Startup" (the first scene: the loader and the ad bridge) and "Load".
#include "game/i18n/language_manager.hpp"
#include "game/state/load_menu.hpp"
#include "game/state/loading_assets.hpp"
#include "game/state/scene_names.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"

namespace jc::scenes {

void buildStartup(Scene& s, const GameSettings& settings) {
    addCamera(s, "Main Camera", Color::rgb(178, 34, 34));
    // The language manager comes first: it is made before the bridge and every label, and both
    // stay for the whole run. The scenes are written in English.
    auto& language = s.create("LanguageManager").addComponent<LanguageManager>();
    language.font = "default";
    buildADManager(s, settings.bridge);
    s.create("LoadingAssets").addComponent<LoadingAssets>();
    auto& canvas = addCanvas(s, "Canvas");
    auto& logo = addImage(canvas, "Logo", Color::rgb(255, 255, 255, 0));
    logo.getComponent<RectTransform>()->stretch();
    addLabel(logo, "Title", "Jingle Cart", 96, Color::white());
}

void buildLoad(Scene& s, bool classic) {
    addCamera(s, "Main Camera", Color::rgb(178, 34, 34));
    auto& loader = s.create("LoadMenu").addComponent<LoadMenu>();
    if (classic) loader.menuScene = kClassic;
}

}  // namespace jc::scenes
