#pragma once
// Level play: the level scene's controller with its panels and level end, the incoming call,
// the level clock, the delivery at the house, Santa's walk to his cart, the town map, and the
// small call components of other layouts.
#include "game/level/busy_code.hpp"
#include "game/level/game_time.hpp"
#include "game/level/level1_script.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/level_play_script.hpp"
#include "game/level/map_markers.hpp"
#include "game/level/phone_ring.hpp"
#include "game/level/phone_ring2.hpp"
#include "game/level/santa_move.hpp"
#include "game/level/trigger_path_complete.hpp"
