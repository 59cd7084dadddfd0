/*
 * Moves the menu's small parts frame by frame. The lucky wheel, the pulsing button and the sliding
 * panel take the Animator beside them as a switch or a state and do the movement themselves, so
 * other code steers them through that Animator. Segments and button columns are placed in
 * LateUpdate, after the frame's turning and hiding.
 */
#include "game/menu/menu_motion.hpp"

#include "game/state/save_keys.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace jc {

JC_METHODS(PanelSwitch, JC_METHOD(PanelSwitch, Apply))
JC_NO_METHODS(WheelFace)
JC_NO_METHODS(WheelTurn)
JC_NO_METHODS(InvitePulse)
JC_NO_METHODS(SlideInPanel)
JC_NO_METHODS(Turntable)
JC_NO_METHODS(ButtonColumn)
JC_NO_METHODS(PageView)

namespace {
// A missing Animator counts as not animating, so the wheel stands still and the pulse rests at its
// normal size.
bool animating(const Component& c) {
    const Animator* anim = c.gameObject().getComponent<Animator>();
    return anim && anim->isActiveAndEnabled();
}
}  // namespace

void PanelSwitch::Apply() {
    // Hiding comes first, so a panel in both lists ends up shown.
    for (auto& panel : Hide) panel->setActive(false);
    for (auto& panel : Show) panel->setActive(true);
}

void WheelFace::LateUpdate() {
    for (const auto& child : gameObject().children()) {
        RectTransform* rect = child->getComponent<RectTransform>();
        if (rect) rect->anchoredPosition = placeOf(child->transform());
    }
}

glm::vec2 WheelFace::placeOf(const Transform& segment) const {
    // Only the wheel's rotation is applied. At 100 pixels per unit, a segment at (1, 0) on a wheel
    // turned 90 degrees about z lands at (0, 100).
    const glm::vec3 p = transform().localRotation.get() * segment.localPosition.get();
    return glm::vec2(p.x, p.y) * pixelsPerUnit;
}

void WheelTurn::Update() {
    if (animating(*this)) transform().rotate({0.0f, 0.0f, degreesPerSecond * Time::deltaTime()});
}

void InvitePulse::Awake() {
    if (const RectTransform* rect = gameObject().getComponent<RectTransform>()) size_ = rect->sizeDelta;
}

void InvitePulse::Update() {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return;
    const float swell = animating(*this) ? 1.0f + 0.06f * std::sin(static_cast<float>(Time::time()) * 5.0f) : 1.0f;
    // Scales the size saved in Awake, not the current one, so the swelling does not build up; a
    // width of 200 stays between 188 and 212.
    rect->sizeDelta = size_ * swell;
}

void SlideInPanel::Update() {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    const Animator* anim = gameObject().getComponent<Animator>();
    if (!rect || !anim) return;
    const glm::vec2 goal = anim->state() == "1" ? shownAt : hiddenAt;
    // Covers a share of the remaining way: at rate 8, a 0.05 s frame covers 0.4 of it. The clamp
    // keeps a long frame from overshooting.
    rect->anchoredPosition = glm::mix(rect->anchoredPosition, goal, clamp01(rate * Time::deltaTime()));
}

void Turntable::OnEnable() {
    // The pose is saved once only, since turnTo overwrites it and a later enable would otherwise
    // take a turned pose as the start.
    if (!placed_) {
        placed_ = true;
        start_ = transform().localPosition;
        startRotation_ = transform().localRotation;
    }
    turnTo(0.0f);
}

void Turntable::Update() { turnTo(turned_ + degreesPerSecond * Time::deltaTime()); }

void Turntable::turnTo(float degrees) {
    turned_ = std::fmod(degrees, 360.0f);
    // The pivot's place in the parent's space stays put while the object turns about it.
    const glm::quat turned = heading(turned_) * startRotation_;
    transform().localRotation = turned;
    const glm::vec3 scaled = pivot * transform().localScale.get();
    transform().localPosition = start_ + startRotation_ * scaled - turned * scaled;
}

void ButtonColumn::LateUpdate() {
    glm::vec2 at = first;
    for (const Ref<GameObject>& button : Buttons) {
        // A hidden button takes no slot, so the next shown one moves up into its place.
        if (!button || !button->activeSelf()) continue;
        if (RectTransform* rect = button->getComponent<RectTransform>()) rect->anchoredPosition = at;
        at.y -= pitch;
    }
}

void PageView::OnEnable() {
    if (!Glide) return;
    if (View) {
        Glide->Target = View;
        return;
    }
    const int cart = engine().store().getInt(keys::kCartNo);
    // A cart number outside the list, or an empty entry, leaves the camera's target unchanged.
    if (cart >= 0 && cart < CartViews.size() && CartViews[cart]) Glide->Target = CartViews[cart];
}

}  // namespace jc
