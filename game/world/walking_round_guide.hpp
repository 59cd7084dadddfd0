#pragma once
// What Santa's walking round tells the player at the top of the screen: which stop of the round
// is next ("Stop 3 of 10"; his home is stop 1) and where its ring lies from the way Santa faces,
// with the distance ("Next ring to the left, 24 m"). The next stop is the one whose level object
// is shown; between two stops (while the praise shows) the lines keep the last stop's count and
// the direction goes.
#include "engine/engine.hpp"

#include <string>

namespace jc {

class WalkingRoundGuide final : public Behaviour {
    JC_COMPONENT(WalkingRoundGuide)
public:
    Ref<GameObject> Santa;
    Array<Ref<GameObject>> Stops;  // the stops' level objects, stop 1 first; each holds its "Stop" trigger
    Ref<Text> Count, Direction;

    void Update() override;
    // The line for a ring at `toRing` from Santa, who faces `forward` with `right` on his right
    // (the height does not count).
    static std::string directionLine(glm::vec3 forward, glm::vec3 right, glm::vec3 toRing);
};

}  // namespace jc
