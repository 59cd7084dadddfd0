#pragma once
// How a page or a card comes onto the screen each time it is shown: it fades in, or rises a
// little while it fades. Only its look moves: what it holds takes presses at its own place from
// the first frame, so a tap during the motion acts at once, and a press anywhere finishes every
// motion in progress. Timed in real seconds, so a paused game's panels move too.
#include "engine/core/component.hpp"

namespace jc {

enum class ShowKind { Fade, Rise };

class ShowMotion final : public Behaviour {
    JC_COMPONENT(ShowMotion)
public:
    ShowKind kind = ShowKind::Fade;
    float duration = 0.16f;  // seconds; 0 shows at once

    // Each time the element is shown, the motion starts over.
    void OnEnable() override;
    // How far the motion has come at real time `now`, 0 to 1, eased (fast, then settling); 1
    // when it was shown at or before `finishedBefore` (a press came since).
    float progress(double now, double finishedBefore) const;
    double shownAt() const { return shownAt_; }

private:
    double shownAt_ = -1.0e9;
};

}  // namespace jc
