/*
 * Turns the down, move and up of each pointer into calls on the control beneath it. down finds the
 * target and keeps a copy in holds_, so later moves and the release reach that same control even
 * after the pointer has left it or setTargets has replaced the list. up ends one pointer's hold,
 * releaseAll ends them all.
 */
#include "frontend/input/pointer_router.hpp"

#include <algorithm>
#include <cmath>

namespace jc {
namespace {

bool inside(const ScreenRect& r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

}  // namespace

// Searches from the back because the top-most target is last. The result points into targets_, so
// it lasts only until the next setTargets.
const PointerTarget* PointerRouter::hit(glm::vec2 at) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (inside(it->rect, at)) return &*it;
    return nullptr;
}

void PointerRouter::slide(Slider& slider, const ScreenRect& rect, float x) {
    if (!slider.interactable || rect.w <= 0.0f) return;
    // Past either end the slider stays at its limit. With x 100, width 200 and values 0 to 10, a
    // finger at 150 gives t 0.25 and value 2.5.
    const float t = std::clamp((x - rect.x) / rect.w, 0.0f, 1.0f);
    slider.setValue(slider.minValue + (slider.maxValue - slider.minValue) * t);
}

// The stick's axes: right and up positive, full at the edge of its rectangle, never past it.
void PointerRouter::push(TouchJoystick& stick, const ScreenRect& rect, glm::vec2 at) {
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    glm::vec2 v((at.x - (rect.x + rect.w * 0.5f)) / (rect.w * 0.5f),
                ((rect.y + rect.h * 0.5f) - at.y) / (rect.h * 0.5f));
    // In a corner both axes are 1 and the length is about 1.41, so the stick gets about 0.71 on
    // each; the direction is kept.
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length > 1.0f) v /= length;
    stick.setStick(v.x, v.y);
}

void PointerRouter::down(int id, glm::vec2 at) {
    // A second down without an up finishes the old hold first; emplace below would not replace it.
    if (holds_.count(id)) up(id, at);
    const PointerTarget* target = hit(at);
    if (!target) return;
    Hold hold{*target};
    if (Button* b = target->button.get()) b->pointerDown();
    if (EventTrigger* t = target->trigger.get()) t->pointerDown();
    if (Slider* s = target->slider.get()) slide(*s, target->rect, at.x);
    if (TouchJoystick* j = target->stick.get()) push(*j, target->rect, at);
    holds_.emplace(id, std::move(hold));
}

void PointerRouter::move(int id, glm::vec2 at) {
    auto found = holds_.find(id);
    if (found == holds_.end()) return;
    if (Slider* s = found->second.target.slider.get()) slide(*s, found->second.target.rect, at.x);
    if (TouchJoystick* j = found->second.target.stick.get()) push(*j, found->second.target.rect, at);
}

void PointerRouter::up(int id, glm::vec2 at) {
    auto found = holds_.find(id);
    if (found == holds_.end()) return;
    // Copied because the erase destroys the hold, which is gone before any click handler runs.
    const PointerTarget target = found->second.target;
    holds_.erase(found);
    // The button may have moved since the press; its latest rectangle decides "over it".
    ScreenRect rect = target.rect;
    if (target.button)
        for (const PointerTarget& t : targets_)
            if (t.button == target.button) rect = t.rect;
    const bool over = inside(rect, at);
    if (Button* b = target.button.get()) b->pointerUp(over);
    if (EventTrigger* t = target.trigger.get()) t->pointerUp();
    if (TouchJoystick* j = target.stick.get()) j->centre();
    if (target.onClick && over) target.onClick();
}

void PointerRouter::releaseAll() {
    for (auto& [id, hold] : holds_) {
        if (Button* b = hold.target.button.get()) b->pointerUp(false);
        if (EventTrigger* t = hold.target.trigger.get()) t->pointerUp();
        if (TouchJoystick* j = hold.target.stick.get()) j->centre();
    }
    holds_.clear();
}

}  // namespace jc
