#pragma once
// The physical side of the level scene's objects: the carts' bodies and vehicle controllers,
// the checkpoints' trigger volumes.
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

namespace jc::scenes {

// Gives cart `cartNo` its body, collider and vehicle controller, which drives as data/carts.json
// says that cart drives (the default driving when the file cannot be used, which is logged).
void equipCart(GameObject& cart, int cartNo);
// Gives a checkpoint gate its trigger volume.
void equipCheckpoint(GameObject& checkpoint);
// Gives the child's house its delivery trigger: `area` across and along (by default as wide as
// the road and as deep as a gate; in a parking level, the bay).
void equipDelivery(GameObject& delivery, glm::vec2 area = {12.0f, 4.0f});
// Gives a traffic car its collider: the cart bumps into it as into a wall that moves.
void equipTrafficCar(GameObject& car);

}  // namespace jc::scenes
