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
                     float front = 4.02f);
// The square's Christmas tree in one of ten dressings, and the aurora band over the town.
void buildSquare(Scene& s, GameObject& town, glm::vec2 at, float groundY);
void buildAurora(Scene& s, GameObject& town, glm::vec2 centre, float radius, float groundY);

}  // namespace jc::scenes
