#pragma once
// Switches on the arrow set of the level being played when the drive begins.
#include "engine/engine.hpp"

namespace jc {

class ArrowDirection final : public Behaviour {
    JC_COMPONENT(ArrowDirection)
public:
    // The one instance; set just before its first frame, not when it is created.
    static Ref<ArrowDirection> Instance;

    // Arrow sets: one per mode 1 level, by level number; mode 2 uses the set at position 1.
    Array<Ref<GameObject>> Arrows;

    void Start() override;
    // Mode 1: shows the arrow set of the level stored under "LevelIndex".
    void ArrowOn();
    // Mode 2: shows the arrow set at position 1, whatever level "LevelIndex2" holds.
    void ArrowOn2();
};

}  // namespace jc
