#pragma once
// The pieces the classic scene is built from, shared by its builder files: the world
// (classic_world.cpp) and the two canvases (classic_canvas.cpp).
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

#include <memory>

namespace jc {
class ButtonCode;
class DriveCartLook;
class MainMenuCode;
}  // namespace jc

namespace jc::scenes {

struct LevelData;

namespace classic {

inline constexpr int kCarts = 7;
// Set B's prices by cart number; the last two are the named deer carts.
inline constexpr int kCartPrices[kCarts] = {0, 3000, 6000, 10000, 15000, 30000, 45000};
inline constexpr const char* kCartNames[kCarts] = {"Classic Sleigh",   "Candy Cane",    "Snow Runner",
                                                   "Gift Hauler",      "Northern Star", "Vixen Deer Cart",
                                                   "Spencer Deer Cart"};

// The size of the route preview's picture, by which its cameras frame their routes.
inline constexpr glm::vec2 kRoutePicture{280, 206};

// What the world builder leaves for the canvases and the controllers.
struct World {
    Ref<GameObject> environment, playerCart, showroom, workshop;
    Ref<DriveCartLook> driveLook;  // on the driven cart: its look follows the garage's choice
    Array<Ref<Animator>> reindeer;
    Array<Ref<GameObject>> levels, chains, gifts, arrowSets;
    Array<Ref<GameObject>> showroomCarts, workshopCarts;
    Ref<Camera> townCamera, showroomCamera, workshopCamera;
    Array<Ref<Camera>> routeCameras;           // each level's view of its route, on until the call is answered
    glm::vec2 routesLo{0.0f}, routesHi{0.0f};  // the corners of the box round every route (x, z)
    std::shared_ptr<Material> kid;
    Array<std::shared_ptr<Texture>> kidLooks;
};

World buildWorld(Scene& s, const LevelData& data);
// The menu canvas, its buttons bound to `menu`.
GameObject& buildMenuCanvas(Scene& s, MainMenuCode& menu, const World& world);
// The gameplay canvas, with the level controller on it; wired to the world.
GameObject& buildGameplayCanvas(Scene& s, MainMenuCode& menu, const World& world, int clockSeconds);

}  // namespace classic
}  // namespace jc::scenes
