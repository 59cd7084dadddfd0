#pragma once
// "WalkingRound": Santa on foot in a snowy lane, walked with the joystick (or the arrow keys)
// from stop to stop of his round. Ten stops stand round a village green; each has its child,
// house, glowing ring, arrow, clock post and a trail of lanterns that leads to it. Reaching a
// ring delivers the gift and "well played" shows; then the next stop appears. The round starts
// at stop 2; stop 10 leads back to Santa's home (stop 1), which starts the round again.
#include "engine/engine.hpp"

namespace jc::scenes {

void buildWalkingRound(Scene& s);

}  // namespace jc::scenes
