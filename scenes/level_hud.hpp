#pragma once
// The level scene's canvas: the driving controls, the clock, the call, camera, pause, complete,
// failed and loading panels. Every button is bound by method name to the level controller.
#include "engine/engine.hpp"

namespace jc {
class LevelManager;
}

namespace jc::scenes {

struct LevelHud {
    Ref<GameObject> gamePlayPanel, soundOn, soundOff, callPanel, loadingPanel, clock, cameraPanel, pausePanel,
        completePanel, overPanel;
    Ref<Text> clockText, callingKid, levelReward, timeReward, totalReward;
    Array<Ref<GameObject>> cameraButtons;
    Ref<RawImage> mapView;
};

// Builds the canvas with its buttons bound to `level`.
LevelHud buildLevelHud(Scene& s, LevelManager& level);

}  // namespace jc::scenes
