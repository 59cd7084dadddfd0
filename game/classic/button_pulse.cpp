/*
 * Swells the button along a sine wave while its animator is enabled, starting from the size that
 * Start saved.
 */
#include "game/classic/button_pulse.hpp"

#include <cmath>

namespace jc {

JC_NO_METHODS(ButtonPulse)

void ButtonPulse::Start() { size_ = getComponent<RectTransform>()->sizeDelta; }

void ButtonPulse::Update() {
    const Animator* beat = getComponent<Animator>();
    const bool on = beat && beat->enabled();
    const float phase = static_cast<float>(Time::time()) * kBeatsPerSecond * 6.2831853f;
    // The factor runs from 1 to 1.08, never below the saved size.
    getComponent<RectTransform>()->sizeDelta = on ? size_ * (1.0f + kSwell * 0.5f * (1.0f + std::sin(phase))) : size_;
}

}  // namespace jc
