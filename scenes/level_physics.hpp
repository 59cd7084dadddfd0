#pragma once
// The physical side of the level scene's objects: the carts' bodies and vehicle controllers,
// the checkpoints' trigger volumes.
#include "engine/engine.hpp"

namespace jc::scenes {

// Gives a cart its body, collider and vehicle controller.
void equipCart(GameObject& cart);
// Gives a checkpoint gate its trigger volume.
void equipCheckpoint(GameObject& checkpoint);
// Gives the child's house its delivery trigger: as wide as the road and as deep as a gate.
void equipDelivery(GameObject& delivery);
// Gives a traffic car its collider: the cart bumps into it as into a wall that moves.
void equipTrafficCar(GameObject& car);

}  // namespace jc::scenes
