#pragma once
// The menu scene's canvas: every page of the main menu, wired to the controller, the daily
// wheel and the share button. Built by buildMainMenu after the 3D showroom.
#include "engine/engine.hpp"

#include <string>

namespace jc {
class MainMenuScript;
class CollionEnter;
class MenuAutoPlayer;
}  // namespace jc

namespace jc::scenes {

struct CartData;

struct MenuPageOptions {
    bool domestic = false;  // cart names as the domestic build shows them
};

// Builds the canvas "Canvas" with its pages bound to `menu` and the daily wheel `daily`, and
// fills the controller's page, garage, level and spin fields. The autoplayer, when given, gets
// the pages and buttons it taps.
void buildMenuPages(Scene& s, MainMenuScript& menu, CollionEnter& daily, const CartData& carts,
                    const MenuPageOptions& options, MenuAutoPlayer* autoplay);

}  // namespace jc::scenes
