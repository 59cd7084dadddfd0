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
    Ref<Text> clockText, callingKid, timeLeft, levelReward, timeReward, totalReward;
    Array<Ref<GameObject>> cameraButtons;
    Ref<RawImage> mapView;
    Ref<GameObject> routePreview;  // the framed route to the house, shown while the phone rings
    Ref<RawImage> routePreviewView;
};

// The size of the town map's picture on the canvas.
inline constexpr glm::vec2 kMapView{396.0f, 276.0f};

// Builds the canvas with its buttons bound to `level`.
LevelHud buildLevelHud(Scene& s, LevelManager& level);

}  // namespace jc::scenes
