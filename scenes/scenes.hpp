#pragma once
// Registers every scene of the game with the engine, the start-up scene first.
#include "game/bridge/bridge_scene.hpp"

namespace jc {

class Engine;

struct GameSettings {
    BridgeSettings bridge;  // the ad bridge's region, switches and developer panel
    bool classic = false;   // the classic single-scene flow
    bool autoplay = false;  // the game plays itself: the next open level, then the next
    bool ghosts = true;     // the ghost of each level's best run drives beside the player (GhostSwitch)
};

void registerGameScenes(Engine& engine, const GameSettings& settings = {});

}  // namespace jc
