/*
 * Turns pointer events into matched holds and releases, with held_ ensuring one release per hold.
 * Pedal and source must stay unchanged while held, or the release would reach another counter.
 */
#include "platform/input/touch_pedal.hpp"

#include "engine/core/engine.hpp"

namespace jc {

JC_METHODS(TouchPedal, JC_METHOD(TouchPedal, Press), JC_METHOD(TouchPedal, Release))

void TouchPedal::Press() {
    if (held_ || !isActiveAndEnabled()) return;
    held_ = true;
    engine().extension<InputControls>().hold(pedal, source);
}

void TouchPedal::Release() {
    if (!held_) return;
    held_ = false;
    engine().extension<InputControls>().release(pedal, source);
}

void TouchPedal::OnDisable() { Release(); }

}  // namespace jc
