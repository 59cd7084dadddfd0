#pragma once
// The left-handed layout of the driving controls: with the player's setting on, the pedals
// change sides with the steering buttons, mirrored, while the two steering buttons keep "<" on
// the left of ">". What stands above the steering (the map) and above the pedals (the top
// bar's buttons, in the classic drive) is mirrored with them, so the tall pedals never end up
// under the map. Follows the setting while the level runs (it can be changed from the pause
// panel's settings page).
//
// Hooks: Awake keeps the scene's (right-handed) placement; Update places the controls for the
// setting whenever it differs from what is shown.
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace jc {

class HandedLayout final : public Behaviour {
    JC_COMPONENT(HandedLayout)
public:
    Array<Ref<GameObject>> Pedals;          // mirrored to the other side
    Array<Ref<GameObject>> Along;           // mirrored with them: the map, the top bar's buttons
    Ref<GameObject> SteerLeft, SteerRight;  // mirrored as a pair, each taking the other's place

    void Awake() override;
    void Update() override;
    // Whether the controls stand in the left-handed layout now.
    bool leftHanded() const { return leftHanded_; }

private:
    struct Placement {
        Ref<RectTransform> rect;
        glm::vec2 anchorMin, anchorMax, pivot, position;
    };
    static Placement keep(const Ref<GameObject>& object);
    static void place(const Placement& p, const Placement& as, bool mirrored);
    std::vector<Placement> pedals_;
    Placement left_{}, right_{};
    bool leftHanded_ = false;
};

}  // namespace jc
