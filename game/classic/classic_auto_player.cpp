/*
 * Each frame acts on what is on screen and returns, so the order of the checks sets their
 * priority: an end panel first, then a ringing call, the way back past the last level, and
 * driving. Without an active level controller it works the menu pages. Taps share one rate limit,
 * while steering renews the autopilot's route on each frame of the drive. A negative time means
 * that moment has not come yet.
 */
#include "game/classic/classic_auto_player.hpp"

#include "game/classic/button_code.hpp"
#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/point_collection.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle.hpp"

#include <algorithm>

namespace jc {

JC_NO_METHODS(ClassicAutoPlayer)

void ClassicAutoPlayer::steer(Autopilot& pilot, ButtonCode& level) {
    const int n = level.position();
    Transform* door = level.Levels[n]->transform().find("DeliveryPoint");
    if (!door) throw ScriptError("position " + std::to_string(n) + " has no DeliveryPoint");
    const PointCollection* chain = level.levelPoints[n]->getComponent<PointCollection>();
    if (GameObject* target = PointCollection::ArrowRotationTarget.get(); target && chain) {
        // With Index 2 of 5 points the route is the current target, then point 3; at Index 4 there
        // is no point 5, so the door follows.
        const int after = PointCollection::Index + 1;
        pilot.stopAtEnd = true;
        pilot.setRoute({target->transform().position(), after < chain->Points.size()
                                                            ? chain->Points[after]->transform().position()
                                                            : door->position()});
        return;
    }
    // Past the last checkpoint: on through the house's trigger, which ends the delivery.
    pilot.stopAtEnd = false;
    pilot.setRoute({door->position()});
}

bool ClassicAutoPlayer::tap(Button* button, double now) {
    // The time limit is tested before the press, so no button is pressed early. A refused press
    // leaves lastTap_ alone, and the next frame may try again.
    if (now - lastTap_ < pause || !button || !button->press()) return false;
    lastTap_ = now;
    Log::info("autoplay: classic taps " + button->gameObject().path());
    return true;
}

void ClassicAutoPlayer::report(ButtonCode& level, bool won, double now) {
    const Transform* door = level.Levels[level.position()]->transform().find("DeliveryPoint");
    const TriggerPathComplete* delivery = door ? door->gameObject().getComponent<TriggerPathComplete>() : nullptr;
    Log::info("autoplay: classic delivery " + std::to_string(level.position() + 1) + (won ? " completed" : " failed") +
              " after " + TriggerPathComplete::drivingTime(delivery, driveStart_, now) + " of driving; coins " +
              std::to_string(engine().store().getInt(keys::kTotalSP)));
}

void ClassicAutoPlayer::Update() {
    const double now = Time::time();
    ButtonCode* level = ButtonCode::Instance.get();
    if (level && level->isActiveAndEnabled()) {
        const bool won = level->Complete_Panel && level->Complete_Panel->activeInHierarchy();
        const bool lost = level->OverPanel && level->OverPanel->activeInHierarchy();
        if (won || lost) {
            // The first frame with an end panel only logs the result and notes the time; later
            // frames tap once panelPause seconds have passed.
            if (endedAt_ < 0) {
                endedAt_ = now;
                report(*level, won, now);
            } else if (now - endedAt_ >= panelPause) {
                tap(won ? next.get() : tryAgain.get(), now);
            }
            return;
        }
        if (level->callpanel && level->callpanel->activeInHierarchy()) {
            if (ringingSince_ < 0) ringingSince_ = now;
            // The ringing time is cleared only when the tap succeeds, so a refused answer is
            // retried without a new delay. Setting driveStart_ then lets the steering below begin.
            if (now - ringingSince_ >= answerDelay && tap(answer.get(), now)) {
                ringingSince_ = -1;
                driveStart_ = now;
            }
            return;
        }
        // This check must come before steer, which indexes Levels with the position.
        if (level->position() >= level->Levels.size()) {
            // Past the last delivery nothing rings: back to the menu, as a player would.
            if (level->PausePannel && level->PausePannel->activeInHierarchy())
                tap(pauseMenu.get(), now);
            else
                tap(pauseButton.get(), now);
            return;
        }
        if (driveStart_ < 0 || !VehicleController::player) return;
        if (!pilot_) pilot_ = &VehicleController::player->gameObject().addComponent<Autopilot>();
        steer(*pilot_, *level);
        return;
    }
    // The menu: PLAY, then the newest open delivery.
    if (mainPage && mainPage->activeInHierarchy()) {
        tap(play.get(), now);
    } else if (levelPage && levelPage->activeInHierarchy() && levelButtons) {
        const int count = levelButtons->transform().childCount();
        if (count == 0) return;
        // std::clamp needs an upper bound no lower than 0, hence the return on an empty list. With
        // 10 buttons, a stored 12 gives button 9.
        const int newest = std::clamp(engine().store().getInt(keys::kLevels), 0, count - 1);
        tap(levelButtons->transform().child(newest).gameObject().getComponent<Button>(), now);
    }
}

}  // namespace jc
