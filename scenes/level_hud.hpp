#pragma once
// The level scene's canvas: the driving controls, the clock, the call, camera, pause, complete,
// failed and loading panels. Every button is bound by method name to the level controller.
#include "engine/engine.hpp"

namespace jc {
class LevelManager;
class StarRow;
}  // namespace jc

namespace jc::scenes {

struct LevelHud {
    Ref<GameObject> gamePlayPanel, soundOn, soundOff, callPanel, loadingPanel, clock, cameraPanel, pausePanel,
        completePanel, overPanel;
    Ref<Text> clockText, callingKid, timeLeft, levelReward, timeReward, totalReward;
    // The complete card's records and the ghost's ahead/behind readout.
    Ref<StarRow> cardStars;
    Ref<Text> driveTime, bestTime, gapText;
    Ref<GameObject> newBest, gapPanel;
    Array<Ref<GameObject>> cameraButtons;
    Ref<RawImage> mapView;
    Ref<GameObject> routePreview;  // the framed route to the house, shown while the phone rings
    Ref<RawImage> routePreviewView;
};

// The size of the town map's frame and of its picture on the canvas.
inline constexpr glm::vec2 kMapFrame{420.0f, 316.0f};
inline constexpr glm::vec2 kMapView{396.0f, 252.0f};

// Builds the canvas with its buttons bound to `level`.
LevelHud buildLevelHud(Scene& s, LevelManager& level);
// The complete card's records: the win's stars, which fill in, its time, the level's best time
// and the "NEW BEST!" announcement (level_records_hud.cpp).
void addCardRecords(GameObject& card, LevelHud& hud);
// The readout under the clock of how far ahead or behind the ghost the driver is.
void addGhostGap(GameObject& canvas, LevelHud& hud);

}  // namespace jc::scenes
