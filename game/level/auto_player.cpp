/*
 * Plays a level by polling its state each frame: the end panels come first, then the ringing call,
 * then the drive. The saved mode picks which of the two sets of levels and checkpoint chains is
 * read. Once a drive start is noted and a cart exists, the cart gets an autopilot whose route is
 * renewed every frame. Start values of -1 for the times mean that the event has not happened yet.
 */
#include "game/level/auto_player.hpp"

#include "game/level/level_manager.hpp"
#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/point_collection.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle.hpp"

namespace jc {

JC_NO_METHODS(AutoPlayer)

namespace {
bool mode1() { return Engine::current().store().getInt(keys::kMode) == 1; }
}  // namespace

glm::vec3 AutoPlayer::door(LevelManager& level) { return deliveryPoint(level).position(); }

Transform& AutoPlayer::deliveryPoint(LevelManager& level) {
    const int n = mode1() ? level.levelNumber() : level.levelNumber2();
    // The level number is the index itself, with no shift by one: level 3 is element 3.
    GameObject& levelObject = *(mode1() ? level.Levels : level.Levels2)[n];
    Transform* point = levelObject.transform().find("DeliveryPoint");
    if (!point) throw ScriptError("level " + std::to_string(n) + " has no DeliveryPoint");
    return *point;
}

const TriggerPathComplete* AutoPlayer::delivery(LevelManager& level) {
    return deliveryPoint(level).gameObject().getComponent<TriggerPathComplete>();
}

bool AutoPlayer::steer(Autopilot& pilot, LevelManager& level) {
    const int n = mode1() ? level.levelNumber() : level.levelNumber2();
    GameObject& chainRoot = *(mode1() ? level.ArrowTrigger : level.ArrowTrigger2)[n];
    const PointCollection* chain = chainRoot.getComponent<PointCollection>();
    const glm::vec3 home = door(level);
    if (GameObject* target = PointCollection::ArrowRotationTarget.get(); target && chain) {
        // The route looks one stop ahead. With five points and Index 3 the second stop is
        // Points[4]; with Index 4 there is no further point, so it is the door.
        const int next = PointCollection::Index + 1;
        pilot.setRoute({target->transform().position(),
                        next < chain->Points.size() ? chain->Points[next]->transform().position() : home});
        // Arrival counts only on the route that holds the door alone; with a checkpoint still
        // ahead the answer is false, whatever the pilot reports.
        return false;
    }
    pilot.setRoute({home});
    return pilot.hasArrived();
}

void AutoPlayer::Update() {
    LevelManager* level = LevelManager::Instance.get();
    if (!level) return;
    const double now = Time::time();
    const bool ended = (level->Complete_Panel && level->Complete_Panel->activeInHierarchy()) ||
                       (level->OverPanel && level->OverPanel->activeInHierarchy());
    if (ended) {
        // The first frame with an end panel notes the time and writes the log. A later frame acts
        // once panelPause has passed, and reported_ keeps Next or Restart from being called again
        // while the panel stays up.
        if (endedAt_ < 0) {
            endedAt_ = now;
            const bool won = level->Complete_Panel->activeInHierarchy();
            const int n = mode1() ? level->levelNumber() : level->levelNumber2();
            Log::info("autoplay: mode " + std::to_string(engine().store().getInt(keys::kMode)) + " level " +
                      std::to_string(n) + (won ? " completed" : " failed") + " after " +
                      TriggerPathComplete::drivingTime(delivery(*level), driveStart_, now) + " of driving; coins " +
                      std::to_string(engine().store().getInt(keys::kTotalSP)));
        } else if (!reported_ && now - endedAt_ >= panelPause) {
            reported_ = true;
            if (level->Complete_Panel->activeInHierarchy())
                level->Next();
            else
                level->Restart();
        }
        return;
    }
    if (mode1() && level->callpanel && level->callpanel->activeInHierarchy()) {
        if (ringingSince_ < 0) ringingSince_ = now;
        if (now - ringingSince_ >= answerDelay) {
            // Clearing the ring time lets another call ring for its own full delay. The driving
            // time counts from the answer, not from the first ring.
            ringingSince_ = -1;
            level->RecieveCall();
            driveStart_ = now;
        }
        return;
    }
    // Mode 2: Santa walks to the cart on his own; the drive starts when he has boarded it and
    // the controls show.
    if (!mode1() && driveStart_ < 0 && level->GamePlayPanel && level->GamePlayPanel->activeSelf()) driveStart_ = now;
    if (driveStart_ < 0 || !VehicleController::player) return;
    // pilot_ remembers the autopilot, so the cart does not get another one each frame.
    if (!pilot_) {
        auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
        pilot.stopAtEnd = true;
        pilot_ = &pilot;
    }
    // At the door the delivery trigger ends the level; the autopilot only brings the cart there.
    steer(*pilot_, *level);
}

}  // namespace jc
