#pragma once
// The level world's components: the cart's start point per level, the checkpoint chains and
// route arrows, Santa's walking round, the reindeer, the traffic, and the scene dressing and
// cameras. They know nothing of the level's controller; the pieces that call it (the delivery
// at the house, Santa's walk to his cart, the town map) are level play's (game/level/).
#include "game/world/arrow_direction.hpp"
#include "game/world/arrow_rotation.hpp"
#include "game/world/camera_target.hpp"
#include "game/world/deer_anim_onoff.hpp"
#include "game/world/lerp_camera_on_start.hpp"
#include "game/world/level_selection_randomly.hpp"
#include "game/world/light_panal.hpp"
#include "game/world/line.hpp"
#include "game/world/loopbg.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/point_collission.hpp"
#include "game/world/santa_control.hpp"
#include "game/world/santa_position.hpp"
#include "game/world/traffic.hpp"
#include "game/world/traffic_come_back.hpp"
#include "game/world/traffic_paths.hpp"
#include "game/world/trigger_path.hpp"
#include "game/world/zarn_car_camera.hpp"
