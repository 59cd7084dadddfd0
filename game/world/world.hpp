#pragma once
// The level world's components: the cart's start point per level, the checkpoint chains and
// the route arrows that lead to the child's house.
#include "game/world/arrow_direction.hpp"
#include "game/world/arrow_rotation.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/point_collission.hpp"
#include "game/world/santa_position.hpp"
