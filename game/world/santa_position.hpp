#pragma once
// Moves the player's cart to the start point of the level being played. The start points are the
// game's own level data, one table per mode, held here as exact 32-bit floats; every start stands
// at height -0.273 and faces a heading about the vertical axis only.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

#include <optional>

namespace jc {

// One start point of a level: world x and z, and the heading in degrees.
struct StartPoint {
    float x, z, heading;
};

class SantaPosition final : public Behaviour {
    JC_COMPONENT(SantaPosition)
public:
    static constexpr float kStartHeight = -0.273f;
    static constexpr int kLastLevel = 20;

    // The one placement component of the level scene; set when it is created.
    static inline PerEngineRef<SantaPosition> Instance;

    Ref<GameObject> PlayerParent;  // the object moved: the player's cart
    Ref<GameObject> Santa;         // the object whose transform takes the heading

    void Awake() override;

    // Places the cart at the start of mode 1 level `getLevel`; levels outside 1..20 move nothing.
    void SetSantaPosition(int getLevel);
    // The same from the mode 2 table.
    void SetSantaPosition2(int getLevel2);

    // The start point of a level of mode 1 or 2, or nothing for an index outside 1..20 (scene
    // builders lay the roads from here).
    static std::optional<StartPoint> startPoint(int mode, int level);

private:
    void place(int mode, int level);
};

}  // namespace jc
