#pragma once
// The level scene "Scene_1", built from the level routes file: the town's ground and roads with
// a house at the end of every route, the seven carts, the level objects 0 to 20 of both modes,
// each level's guidance (checkpoint chain, route sign, arrow set), the level controller with its
// panels and clock. Named, empty parents are left for what the world adds later: "Traffic",
// "SantaOnFoot", "Cameras", and a "DeliveryPoint" in every level object.
#include "engine/engine.hpp"

namespace jc::scenes {

void buildLevel(Scene& s);

}  // namespace jc::scenes
