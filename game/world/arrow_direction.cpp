#include "game/world/arrow_direction.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

JC_METHODS(ArrowDirection, JC_METHOD(ArrowDirection, ArrowOn), JC_METHOD(ArrowDirection, ArrowOn2))

void ArrowDirection::Start() { Instance = this; }

void ArrowDirection::ArrowOn() { Arrows[engine().store().getInt(keys::kLevelIndex)]->setActive(true); }

// Mode 2's arrows stand along mode 2's own routes; set 1 alone would point from mode 1 level 1's
// streets, far from where a mode 2 drive starts.
void ArrowDirection::ArrowOn2() {
    if (Arrows2.empty()) {
        Arrows[1]->setActive(true);
        return;
    }
    Arrows2[engine().store().getInt(keys::kLevelIndex2)]->setActive(true);
}

}  // namespace jc
