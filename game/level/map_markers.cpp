/*
 * Places the town map's markers and frames its camera anew each frame. LateUpdate picks the level
 * by the stored mode, sets the route preview, and gathers the checkpoints left. frameMap then
 * turns cart, checkpoint and house positions into a map size, which placeMarkers uses to scale
 * what it draws.
 */
#include "game/level/map_markers.hpp"

#include "game/level/auto_player.hpp"
#include "game/level/level_manager.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/point_collection.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <algorithm>

namespace jc {

JC_NO_METHODS(MapMarkers)

namespace {

glm::vec3 flat(glm::vec3 p, float y) { return {p.x, y, p.z}; }

// The checkpoints still to drive through: all of them before the drive, none once done.
std::vector<glm::vec3> checkpointsAhead(const GameObject& chainRoot) {
    std::vector<glm::vec3> ahead;
    const PointCollection* chain = chainRoot.getComponent<PointCollection>();
    if (!chain) return ahead;
    const bool driving = chainRoot.activeSelf();
    // An inactive chain has not begun, so it counts from 0. An active one counts from Index while
    // there is an arrow target, and with no target -1 leaves the list empty. With 5 points and
    // Index 3, points 3 and 4 remain.
    const int from = driving ? (PointCollection::ArrowRotationTarget ? PointCollection::Index : -1) : 0;
    if (from >= 0)
        for (int i = from; i < chain->Points.size(); ++i) ahead.push_back(chain->Points[i]->transform().position());
    return ahead;
}

}  // namespace

void MapMarkers::showPreview(LevelManager& level, bool mode1, int n) {
    if (!previewPanel) return;
    GameObject* camera = nullptr;
    if (mode1 && n >= 0 && n < level.Levels.size())
        if (Transform* t = level.Levels[n]->transform().find("MapCamera")) camera = &t->gameObject();
    // The panel follows the camera's state in the whole hierarchy, so hiding the level object
    // hides the preview too. In mode 2 no camera is looked up and the panel stays off.
    const bool on = camera && camera->activeInHierarchy();
    if (previewPanel->activeSelf() != on) previewPanel->setActive(on);
    if (on && previewView) previewView->camera = camera->getComponent<Camera>();
}

void MapMarkers::LateUpdate() {
    LevelManager* level = LevelManager::Instance.get();
    VehicleController* cart = VehicleController::player.get();
    if (!level || !cart) return;
    const bool mode1 = Engine::current().store().getInt(keys::kMode) == 1;
    const int n = mode1 ? level->levelNumber() : level->levelNumber2();
    const auto& chains = mode1 ? level->ArrowTrigger : level->ArrowTrigger2;
    // Guards chains[n] below; on a bad level number the markers and preview keep their last state.
    if (n < 0 || n >= chains.size()) return;
    const Transform& body = cart->gameObject().transform();
    const glm::vec3 home = AutoPlayer::door(*level);
    const float y = home.y + height;
    showPreview(*level, mode1, n);
    const std::vector<glm::vec3> ahead = checkpointsAhead(*chains[n]);
    placeMarkers(body, home, ahead, y, frameMap(body.position(), home, ahead, y));
}

float MapMarkers::frameMap(glm::vec3 here, glm::vec3 home, const std::vector<glm::vec3>& ahead, float y) {
    // Frame the cart, the next checkpoint and a near house, keeping the map's shape.
    glm::vec2 lo{here.x, here.z}, hi = lo;
    auto include = [&](glm::vec3 p) {
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    };
    if (!ahead.empty()) include(ahead.front());
    if (glm::distance(glm::vec2(here.x, here.z), glm::vec2(home.x, home.z)) < houseReach) include(home);
    // Without a map camera the markers still need a size to scale by.
    if (!map) return minimumSize;
    // Half the z span sets the height and half the x span is divided by aspect, each with a margin
    // of 30. Spans of 280 in x and 100 in z give 170 / 1.4 = 121.4 against 80, so the size is
    // 121.4.
    const float size = std::max({minimumSize, (hi.y - lo.y) * 0.5f + 30.0f, ((hi.x - lo.x) * 0.5f + 30.0f) / aspect});
    const glm::vec2 centre = (lo + hi) * 0.5f;
    Transform& eye = map->gameObject().transform();
    eye.setPosition({centre.x, y + 100.0f, centre.y});
    map->orthographicSize = size;
    return size;
}

void MapMarkers::placeMarkers(const Transform& body, glm::vec3 home, const std::vector<glm::vec3>& ahead, float y,
                              float size) {
    const glm::vec3 here = body.position();
    // Scaling with the map's size keeps the markers equally large on screen at any zoom.
    const glm::vec3 scale(size * markerScale);
    if (cartMarker) {
        Transform& t = cartMarker->transform();
        // The heights set who covers whom from above: route lowest, then house, checkpoint and
        // cart.
        t.setPosition(flat(here, y + 2.0f));
        t.setRotation(heading(body.eulerAngles().y));
        t.localScale = scale;
    }
    if (houseMarker) {
        houseMarker->transform().setPosition(flat(home, y + 1.0f));
        houseMarker->transform().localScale = scale;
    }
    if (checkpointMarker) {
        checkpointMarker->setActive(!ahead.empty());
        if (!ahead.empty()) {
            checkpointMarker->transform().setPosition(flat(ahead.front(), y + 1.5f));
            checkpointMarker->transform().localScale = scale;
        }
    }
    if (route) {
        // Rebuilt from scratch each frame, so passed checkpoints drop out; with none left the line
        // runs straight from cart to house.
        route->positions.clear();
        route->positions.push_back(flat(here, y));
        for (glm::vec3 p : ahead) route->positions.push_back(flat(p, y));
        route->positions.push_back(flat(home, y));
        route->startWidth = route->endWidth = size * 0.025f;
    }
}

}  // namespace jc
