#pragma once
// The bridge's object for the start-up scene: "ADManager" with the bridge, the host pump and
// the children the bridge looks up ("Canvas_AD" with the logo "Image" and the "ADTest"
// placeholders), and, for developers, the Demo test panel.
#include "engine/engine.hpp"
#include "game/bridge/ad_manager.hpp"

#include <string>

namespace jc {

struct BridgeSettings {
    gnhw Locale_area = gnhw::EN;
    std::string calssl = std::string(kDefaultHostClass);  // the host class, for the bridge and the host app
    bool isApplication = false;
    bool hasMore = true;
    bool hasInsert_Seconds = true;
    int startAdtime = 0;
    bool demo = false;  // adds the Demo test panel over every scene
};

// Builds the root object "ADManager" in `scene` (the start-up scene).
GameObject& buildADManager(Scene& scene, const BridgeSettings& settings = {});

}  // namespace jc
