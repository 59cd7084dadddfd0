#pragma once
// The menu's small moving parts, each a component the scene puts on a UI element:
// - PanelSwitch: a control that shows some panels and hides others (the shop, the daily wheel's
//   page, the claim panel's close).
// - WheelFace: draws a wheel's segments where its turning transform puts them: each child's
//   position, turned by the wheel's rotation, becomes its place on the canvas.
// - WheelTurn: turns its wheel while the Animator beside it is enabled (the lucky spin).
// - InvitePulse: a button that gently swells while the Animator beside it is enabled.
// - SlideInPanel: slides in while the Animator beside it is in state "1" and out in state "2".
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

namespace jc {

class PanelSwitch final : public Behaviour {
    JC_COMPONENT(PanelSwitch)
public:
    Array<Ref<GameObject>> Show, Hide;
    void Apply();
};

class WheelFace final : public Behaviour {
    JC_COMPONENT(WheelFace)
public:
    float pixelsPerUnit = 100.0f;  // canvas units per world unit of the segments' positions
    void LateUpdate() override;
    // Where a segment (a child) stands on the canvas, from the wheel's centre, as it is turned now.
    glm::vec2 placeOf(const Transform& segment) const;
};

class WheelTurn final : public Behaviour {
    JC_COMPONENT(WheelTurn)
public:
    float degreesPerSecond = 480.0f;
    void Update() override;
};

class InvitePulse final : public Behaviour {
    JC_COMPONENT(InvitePulse)
public:
    void Awake() override;
    void Update() override;

private:
    glm::vec2 size_{0.0f};
};

class SlideInPanel final : public Behaviour {
    JC_COMPONENT(SlideInPanel)
public:
    glm::vec2 shownAt{0.0f}, hiddenAt{0.0f};  // anchored positions
    float rate = 8.0f;
    void Update() override;
};

}  // namespace jc
