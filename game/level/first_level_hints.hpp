#pragma once
// A new player's first delivery: on mode 1 level 1 a short line tells them what to do next:
// wait for the phone, answer it, then follow the arrows and the arches. The last line stays a
// few seconds once the drive begins; then the hints are done for good: the saved key
// "FirstLevelHints" becomes 1 and no later level, nor this one played again, shows them.
#include "engine/engine.hpp"

namespace jc {

class FirstLevelHints final : public Behaviour {
    JC_COMPONENT(FirstLevelHints)
public:
    Ref<GameObject> Panel;  // the strip the line stands in; hidden once the hints are done
    Ref<Text> Line;
    float followSeconds = 6.0f;  // how long "follow the arrows" stays once the drive begins

    // Every frame: picks the line for what the level is waiting for.
    void Update() override;

private:
    double drivingSince_ = -1;
};

}  // namespace jc
