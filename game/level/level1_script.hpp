#pragma once
// A self-contained call sequence for a layout of two level objects: the phone rings 7 s after
// the start; answering shows the clock and the guidance, rejecting moves on to the second level.
#include "engine/engine.hpp"

namespace jc {

class Level1Script final : public Behaviour {
    JC_COMPONENT(Level1Script)
public:
    Ref<GameObject> TimePannel, OpenClosePannel, Time, MapCamera, CallPanel, LevelComplete, Level1, Level2, Arrow,
        PointCollision;

    // Schedules the call 7 s of game time after the first frame.
    void Start() override;
    // The phone rings: the call panel and the ring marker show.
    void Call_Santa();
    // The answer button: clock and guidance show, the call panel and the map close.
    void Receive();
    // The reject button: the call closes and 2 s later the second level takes over.
    void Busy();
    // Replaces the first level object by the second.
    void Test();
};

}  // namespace jc
