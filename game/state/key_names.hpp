#pragma once
// What the settings page calls keys and driving actions. Keys go by their USB keyboard usage
// codes (SDL's scancodes); the names are English, and the page shows them through the game's
// text list, so the arrows, Space and Enter read in the build's language while a letter key
// stays its letter.
#include "game/state/player_settings.hpp"

#include <string>
#include <string_view>

namespace jc {

// "W", "UP", "SPACE", "F5", "KEYPAD 4", ...; "KEY 123" for one without a name here; "" for 0.
std::string keyName(int key);
// "DRIVE", "BRAKE", "STEER LEFT", ...
std::string_view actionName(DriveAction action);

}  // namespace jc
