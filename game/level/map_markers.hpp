#pragma once
// The town map's markers: the player's cart with its heading, the next checkpoint, the child's
// house and the route between them, drawn high over the town where only the map cameras (which
// look straight down from above them) see them. Each frame it also frames the map camera on the
// cart, the next checkpoint and, when near enough, the house, never closer than `minimumSize`.
#include "engine/engine.hpp"

namespace jc {

class LevelManager;

class MapMarkers final : public Behaviour {
    JC_COMPONENT(MapMarkers)
public:
    Ref<Camera> map;             // the camera panel's map, looking straight down
    Ref<GameObject> cartMarker;  // points along its +Z
    Ref<GameObject> checkpointMarker;
    Ref<GameObject> houseMarker;
    Ref<LineRenderer> route;    // from the cart through the checkpoints left to the house
    float height = 130.0f;      // above the ground, where the markers float
    float minimumSize = 90.0f;  // the map shows at least this many units either side
    float houseReach = 260.0f;  // the house is framed too when it is this close to the cart
    float markerScale = 0.07f;  // marker size per unit of the map's half height
    float aspect = 1.4f;        // width over height of the map's picture
    // The route preview of the level being played (its MapCamera), framed on the canvas: shown
    // while that camera is on.
    Ref<GameObject> previewPanel;
    Ref<RawImage> previewView;

    // Every frame, after the cart has moved: places the markers and frames the map.
    void LateUpdate() override;

private:
    void showPreview(LevelManager& level, bool mode1, int n);
    // Frames the map on the cart, the next checkpoint and a near house; the map's half height.
    float frameMap(glm::vec3 here, glm::vec3 home, const std::vector<glm::vec3>& ahead, float y);
    // The markers and the route at the markers' height `y`, sized for a map of half height `size`.
    void placeMarkers(const Transform& body, glm::vec3 home, const std::vector<glm::vec3>& ahead, float y, float size);
};

}  // namespace jc
