#pragma once
// The classic single-scene flow "zarn_santa": the menu controller with its cart garage, the
// level controller, and the small components of its scene.
#include "game/classic/button_code.hpp"
#include "game/classic/button_pulse.hpp"
#include "game/classic/classic_auto_player.hpp"
#include "game/classic/coin_video.hpp"
#include "game/classic/drive_cart_look.hpp"
#include "game/classic/main_menu_code.hpp"
#include "game/classic/page_camera.hpp"
#include "game/classic/page_switch.hpp"
