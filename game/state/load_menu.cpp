/*
 * Sends the analytics event in Awake, ahead of the scene change that Start requests.
 */
#include "game/state/load_menu.hpp"

#include "platform/analytics/analytics.hpp"

namespace jc {

JC_NO_METHODS(LoadMenu)

void LoadMenu::Awake() { Analytics::current().customEvent("Version 16"); }

void LoadMenu::Start() { engine().loadScene(menuScene); }

}  // namespace jc
