#include "game/level/clock_warning.hpp"

#include "game/level/game_time.hpp"
#include "game/level/level_controller.hpp"
#include "game/state/sound_names.hpp"

#include <algorithm>
#include <cmath>

namespace jc {

JC_NO_METHODS(ClockWarning)

void ClockWarning::Start() {
    if (Label) {
        labelColor_ = Label->color;
        labelSize_ = Label->fontSize;
    }
    if (Backing) backingColor_ = Backing->color;
    lastSeconds_ = Clock ? Clock->Seconds : 0;
}

void ClockWarning::play(std::string_view clip) {
    if (AudioSource* out = gameObject().getComponent<AudioSource>())
        out->playOneShot(std::string(clip), sounds::volumeOf(clip));
}

void ClockWarning::show(bool red, float swell) {
    if (Label) {
        Label->color = red ? warnColor : labelColor_;
        // In steps of two pixels: the few sizes a swell passes through are drawn once each.
        Label->fontSize =
            labelSize_ + 2 * static_cast<int>(std::lround(static_cast<float>(labelSize_) * (swell - 1.0f) * 0.5f));
    }
    if (Backing) Backing->color = red ? warnBacking : backingColor_;
}

void ClockWarning::Update() {
    if (!Clock || timeUp_) return;
    const int seconds = Clock->Seconds;
    const bool ticked = seconds != lastSeconds_;
    lastSeconds_ = seconds;
    // Two ticks after 00:00 the clock fails the level: the lost level's own moment.
    if (seconds < -1) {
        timeUp_ = warning_ = true;
        show(true, 1.0f);
        play(sounds::kTimeUp);
        return;
    }
    // A level won, paused or not yet started leaves the display as the clock left it; a won
    // level's card shows the time left in the clock's own colours.
    const bool running = LevelController::find() && LevelController::find()->levelRunning();
    if (!running || seconds > fromSeconds) {
        if (warning_) show(false, 1.0f);
        warning_ = false;
        return;
    }
    warning_ = true;
    if (ticked) play(sounds::kTick);
    // Red and swollen as each second ticks, easing back over the first half of the second.
    const float into = static_cast<float>(std::clamp(Clock->at, 0.0, 1.0));
    const bool red = into < 0.5f;
    show(red, 1.0f + 0.18f * std::max(0.0f, 1.0f - into * 2.0f));
}

}  // namespace jc
