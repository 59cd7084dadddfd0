/*
 * Gives the UI components their behaviour: working out rectangles, turning presses and value
 * changes into method calls, and timing a show motion. Buttons, event triggers and sliders update
 * their own state first, then go through runBindings, which calls the named methods on the current
 * engine.
 */
#include "engine/ui/ui.hpp"

#include "engine/audio/audio_state.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <cmath>

namespace jc {

JC_NO_METHODS(RectTransform)
JC_NO_METHODS(Canvas)
JC_NO_METHODS(Text)
JC_NO_METHODS(Image)
JC_NO_METHODS(RawImage)
JC_NO_METHODS(Button)
JC_NO_METHODS(EventTrigger)
JC_NO_METHODS(Slider)
JC_NO_METHODS(ShowMotion)

Rect RectTransform::resolve(const Rect& p) const {
    const float ax0 = p.x + p.width * anchorMin.x, ax1 = p.x + p.width * anchorMax.x;
    const float ay0 = p.y + p.height * anchorMin.y, ay1 = p.y + p.height * anchorMax.y;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // With a parent of 0, 0, 1280, 720 and place({1, 0}, {-20, 20}, {200, 50}), both x anchors
    // fall on 1280, the pivot lands at 1260, 20 and the result is 1060, 20, 200, 50.
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return Rect{px - w * pivot.x, py - h * pivot.y, w, h};
}

void runBindings(const std::vector<Binding>& bindings, std::string_view what) {
    Engine& e = Engine::current();
    for (const Binding& b : bindings) {
        Component* target = b.target.get();
        if (!target) {
            e.log().write(LogLevel::Error, std::string(what) + ": the target of " + b.method + " is gone");
            continue;
        }
        e.callMethod(*target, b.method, b.arg);
    }
}

void Button::pointerDown() {
    if (canPress()) isPressed = true;
}

void Button::pointerUp(bool inside) {
    const bool wasPressed = isPressed;
    // Cleared before the checks, so a release outside, or on a button disabled meanwhile, still
    // ends the pressed look without a click.
    isPressed = false;
    if (!wasPressed || !inside || !canPress()) return;
    Engine& e = engine();
    if (!clickSound.empty()) e.audio().oneShots.push_back({clickSound, clickVolume});
    runBindings(onClick, "button '" + gameObject().name + "'");
    for (size_t i = 0; i < listeners.size(); ++i) e.guarded(this, "onClick", [&] { listeners[i](); });
}

bool Button::press() {
    if (!canPress()) return false;
    pointerDown();
    pointerUp(true);
    return true;
}

void EventTrigger::pointerDown() {
    if (!isActiveAndEnabled()) return;
    isHeld = true;
    runBindings(onPointerDown, "pointer down on '" + gameObject().name + "'");
}

void EventTrigger::pointerUp() {
    if (!isHeld) return;
    isHeld = false;
    runBindings(onPointerUp, "pointer up on '" + gameObject().name + "'");
}

void Slider::setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    // The new value goes into a copy, so the arguments stored in onValueChanged stay as set.
    // value_ is already updated, so a binding that sets the same value again returns at once.
    std::vector<Binding> withValue = onValueChanged;
    for (auto& b : withValue) b.arg = v;
    runBindings(withValue, "slider '" + gameObject().name + "'");
}

void ShowMotion::OnEnable() { shownAt_ = Time::realtimeSinceStartup(); }

float ShowMotion::progress(double now, double finishedBefore) const {
    if (duration <= 0.0f || shownAt_ <= finishedBefore) return 1.0f;
    const float t = std::clamp(static_cast<float>((now - shownAt_) / duration), 0.0f, 1.0f);
    const float rest = 1.0f - t;
    // Halfway through the duration rest is 0.5, so the motion is already at 1 - 0.125 = 0.875.
    return 1.0f - rest * rest * rest;
}

}  // namespace jc
