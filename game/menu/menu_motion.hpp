#pragma once
// The menu's small moving parts, each a component the scene puts on a UI element:
// - PanelSwitch: a control that shows some panels and hides others (the shop, the daily wheel's
//   page, the claim panel's close).
// - WheelFace: draws a wheel's segments where its turning transform puts them: each child's
//   position, turned by the wheel's rotation, becomes its place on the canvas.
// - WheelTurn: turns its wheel while the Animator beside it is enabled (the lucky spin).
// - InvitePulse: a button that gently swells while the Animator beside it is enabled.
// - SlideInPanel: slides in while the Animator beside it is in state "1" and out in state "2".
// - Turntable: turns a model (the garage's cart on view) slowly about a vertical line.
// - ButtonColumn: a column of buttons that closes up when one of them is hidden (the menu's
//   links, whose video button hides itself with ads off).
// - PageView: while its page shows, the menu's camera glides to the page's own view.
#include "engine/engine.hpp"
#include "game/world/lerp_camera_on_start.hpp"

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

// Turns its object about the vertical line through `pivot` (a point in the object's own space,
// which stays where it is), `degreesPerSecond` on scaled time. Each time the object is shown it
// starts again from the heading it had when it was first enabled.
class Turntable final : public Behaviour {
    JC_COMPONENT(Turntable)
public:
    float degreesPerSecond = 12.0f;
    glm::vec3 pivot{0.0f};
    void OnEnable() override;
    void Update() override;
    // Turns it to `degrees` past its starting heading.
    void turnTo(float degrees);

private:
    bool placed_ = false;
    glm::vec3 start_{0.0f};  // its position and heading when first enabled
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float turned_ = 0.0f;
};

class ButtonColumn final : public Behaviour {
    JC_COMPONENT(ButtonColumn)
public:
    Array<Ref<GameObject>> Buttons;  // top to bottom
    glm::vec2 first{0.0f};           // where the first shown one stands (its anchored position)
    float pitch = 0.0f;              // from one to the next, downward

    // After the frame's updates and timed calls (where a button hides itself), so the column is
    // closed up before it is drawn or touched.
    void LateUpdate() override;
};

// The showroom behind a page: each time the page is shown the menu's camera glides to `View`
// (the mode and level choice look over the snow at Santa's house, not at a cart half hidden
// behind their cards), or with no `View` back to the cart last put on view ("CartNo"), whose
// camera point is `CartViews[CartNo]` (the garage, shown again from the mode choice).
class PageView final : public Behaviour {
    JC_COMPONENT(PageView)
public:
    Ref<LerpCameraOnStart> Glide;
    Ref<GameObject> View;
    Array<Ref<GameObject>> CartViews;
    void OnEnable() override;
};

}  // namespace jc
