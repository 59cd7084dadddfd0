/*
 * Moves the driving controls between their scene placement and its mirror image. Awake records the
 * placements once, and Update works from those records whenever the setting changes, so switching
 * back and forth adds up no error. An unset object gives a record without a rect, which place
 * skips.
 */
#include "game/level/handed_layout.hpp"

#include "game/state/player_settings.hpp"

namespace jc {

JC_NO_METHODS(HandedLayout)

HandedLayout::Placement HandedLayout::keep(const Ref<GameObject>& object) {
    Placement p{};
    if (!object) return p;
    if (RectTransform* r = object->getComponent<RectTransform>()) {
        p.rect = *r;
        p.anchorMin = r->anchorMin;
        p.anchorMax = r->anchorMax;
        p.pivot = r->pivot;
        p.position = r->anchoredPosition;
    }
    return p;
}

// Puts `p`'s element where `as` stands, mirrored about the middle of the screen or not.
void HandedLayout::place(const Placement& p, const Placement& as, bool mirrored) {
    RectTransform* r = p.rect.get();
    if (!r) return;
    if (!mirrored) {
        r->anchorMin = as.anchorMin;
        r->anchorMax = as.anchorMax;
        r->pivot = as.pivot;
        r->anchoredPosition = as.position;
        return;
    }
    // Minimum and maximum trade places, so an anchor span of 0.7 to 0.9 becomes 0.1 to 0.3 and
    // stays in order.
    r->anchorMin = {1.0f - as.anchorMax.x, as.anchorMin.y};
    r->anchorMax = {1.0f - as.anchorMin.x, as.anchorMax.y};
    r->pivot = {1.0f - as.pivot.x, as.pivot.y};
    r->anchoredPosition = {-as.position.x, as.position.y};
}

void HandedLayout::Awake() {
    for (const Ref<GameObject>& pedal : Pedals) pedals_.push_back(keep(pedal));
    for (const Ref<GameObject>& other : Along) pedals_.push_back(keep(other));
    left_ = keep(SteerLeft);
    right_ = keep(SteerRight);
}

void HandedLayout::Update() {
    const bool wanted = PlayerSettings::of(engine()).on(Setting::LeftHanded);
    // leftHanded_ starts false, matching the scene, so a right-handed player's controls are not
    // touched.
    if (wanted == leftHanded_) return;
    leftHanded_ = wanted;
    for (const Placement& p : pedals_) place(p, p, wanted);
    // Mirrored, "<" would end up on the right of ">": each takes the other's mirrored place.
    place(left_, wanted ? right_ : left_, wanted);
    place(right_, wanted ? left_ : right_, wanted);
}

}  // namespace jc
