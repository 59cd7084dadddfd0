#pragma once
// Physics: bodies, colliders, trigger entries, and the world that steps them (see PhysicsWorld
// for the order of one step).
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
