#pragma once
// The classic scene "zarn_santa": menu and play in one scene. The town and its delivery routes
// come from the level routes file (position k of the classic list plays the route of delivery
// level k), with the garage's showroom beside the town; the menu canvas holds the main page,
// the level list, the garage, the cart shop, the rating and exit questions; the gameplay canvas
// holds the driving controls, the clock, the call and the level's panels.
#include "engine/engine.hpp"

namespace jc::scenes {

void buildClassic(Scene& s);
// Adds the classic flow's autoplayer (`--classic --autoplay`) to a scene built by buildClassic,
// wired to the buttons a player taps; nothing when the scene is the unreadable-data one.
void addClassicAutoPlayer(Scene& s);

}  // namespace jc::scenes
