#pragma once
// Scene pieces for driving tests: a cart as the level builds one, and walls.
#include "engine/engine.hpp"
#include "platform/vehicle/vehicle.hpp"

#include <string>

namespace jc::test {

// A cart root tagged "Player" with a body, a 2 × 1.5 × 4 box, a controller and a child
// "Breaklight", heading `yaw` degrees.
GameObject& buildCart(Scene& scene, glm::vec3 at, float yaw = 0.0f, const std::string& name = "Cart");
// A solid box standing on the ground.
GameObject& buildWall(Scene& scene, const std::string& name, glm::vec3 center, glm::vec3 size);

}  // namespace jc::test
