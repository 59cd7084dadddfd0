#pragma once
// The physical side of the level scene's objects: the carts' bodies and vehicle controllers,
// the checkpoints' trigger volumes.
#include "engine/engine.hpp"

namespace jc::scenes {

// Gives a cart its body, collider and vehicle controller.
void equipCart(GameObject& cart);
// Gives a checkpoint gate its trigger volume.
void equipCheckpoint(GameObject& checkpoint);

}  // namespace jc::scenes
