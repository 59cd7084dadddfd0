#include "game/level/game_time.hpp"

#include "game/level/level_controller.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace jc {

JC_NO_METHODS(GameTime)

// The display shows the seconds still left, from the moment the clock comes on, and never less
// than 00:00: the two ticks after it, before the level fails, read 00:00 too.
void GameTime::OnEnable() {
    switchedOn_ = Ref<GameTime>(this);
    shown_ = Seconds;
    TimeR->text = format(std::max(Seconds, 0));
    Time::setTimeScale(1.0f);
}

void GameTime::Update() {
    at += Time::deltaTime();
    LevelController& level = LevelController::current();
    if (level.levelRunning()) running_ += Time::deltaTime();
    if (at >= 1.0 && level.levelRunning()) {
        --Seconds;
        // The part of a frame past the second counts toward the next one, so the clock keeps
        // to game time at any frame rate. More than a second left over (a long frame, or time
        // gathered while paused) is dropped: one tick per frame, and a resume ticks once.
        at -= 1.0;
        if (at >= 1.0) at = 0.0;
    }
    // The scene may set the limit after the clock came on; the display follows it.
    if (Seconds != shown_) {
        shown_ = Seconds;
        TimeR->text = format(std::max(Seconds, 0));
    }
    if (Seconds < -1) level.ShowLevelFailed();
}

bool GameTime::counting() {
    const GameTime* clock = switchedOn_.get();
    if (!clock || !clock->isActiveAndEnabled()) return false;
    const LevelController* level = LevelController::find();
    return level && level->levelRunning();
}

std::string GameTime::formateTime() const { return format(Seconds); }

std::string GameTime::shownTime() const { return TimeR && !TimeR->text.empty() ? TimeR->text : formateTime(); }

std::string GameTime::format(int seconds) {
    // Both parts truncate toward zero, so a negative time shows its sign on each part.
    auto part = [](long long v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%s%02lld", v < 0 ? "-" : "", std::llabs(v));
        return std::string(buf);
    };
    const long long s = seconds;
    return part(s / 60) + ":" + part(s % 60);
}

}  // namespace jc
