#pragma once
// Switches on the arrow set of the level being played when the drive begins.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

namespace jc {

class ArrowDirection final : public Behaviour {
    JC_COMPONENT(ArrowDirection)
public:
    // The one instance; set just before its first frame, not when it is created.
    static inline PerEngineRef<ArrowDirection> Instance;

    // Arrow sets: one per mode 1 level, by level number.
    Array<Ref<GameObject>> Arrows;
    // One per mode 2 level, by level number; a scene without them shows mode 1's set 1 instead.
    Array<Ref<GameObject>> Arrows2;

    void Start() override;
    // Mode 1: shows the arrow set of the level stored under "LevelIndex".
    void ArrowOn();
    // Mode 2: shows the arrow set of the level stored under "LevelIndex2" (mode 1's set 1 when
    // the scene has no mode 2 sets).
    void ArrowOn2();
};

}  // namespace jc
