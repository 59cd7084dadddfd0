#pragma once
// The living parts of the level's town: traffic on its paths, string lights on the houses, the
// square's decoration (one of ten, chosen at random) and the drifting aurora over the town.
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace jc::scenes {

struct TrafficData;

// Builds one path object per traffic path ("Traffic/Path<i>") with its node objects, and the
// path's cars, each with its Traffic component and collider.
void buildTraffic(Scene& s, GameObject& root, const TrafficData& traffic, float groundY);
// Hangs a row of chasing bulbs under the eaves of a house (front facing its heading), across
// its front `front` units ahead of its centre, `height` above the ground.
void addStringLights(Scene& s, GameObject& house, int style, float halfWidth = 4.95f, float height = 6.0f,
                     float front = 4.02f, bool chasing = true);
// A soft patch on the ground at `object`, stretched along its heading: its shadow when dark,
// the pool of its light when warm.
GroundBlob& addGroundBlob(GameObject& object, glm::vec2 size, float groundY, Color color, bool keptAtLow = false);
// The colours of the town's ground patches: the shadows under carts, cars and figures, and the
// warm pools of the lanterns and street lamps.
inline constexpr Color kShadow = Color::rgb(0, 0, 8, 150);
inline constexpr Color kLampPool = Color::rgb(255, 206, 130, 80);
// The square's Christmas tree in one of ten dressings, and the aurora band over the town.
void buildSquare(Scene& s, GameObject& town, glm::vec2 at, float groundY);
void buildAurora(Scene& s, GameObject& town, glm::vec2 centre, float radius, float groundY);

}  // namespace jc::scenes
