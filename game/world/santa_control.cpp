/*
 * Each frame turns the joystick's two axes into a move and then a turn, so a turn changes the
 * direction of travel only from the next frame on.
 */
#include "game/world/santa_control.hpp"

#include "game/state/save_keys.hpp"
#include "platform/input/touch_input.hpp"

namespace jc {

JC_NO_METHODS(SantaControl)

void ensureTypeKey() {
    Store& store = Engine::current().store();
    // A value already saved is kept.
    if (!store.hasKey(keys::kType)) store.setInt(keys::kType, 1);
}

void SantaControl::Start() { ensureTypeKey(); }

void SantaControl::Update() {
    Transform& t = transform();
    const float v = TouchInput::axis("HControls", "Vertical");
    t.translate({0.0f, 0.0f, v * SantaSpeed}, Space::Self);
    const float h = TouchInput::axis("HControls", "Horizontal");
    t.setLocalEulerAngles({0.0f, t.localEulerAngles().y + h * SantaRot, 0.0f});
}

}  // namespace jc
