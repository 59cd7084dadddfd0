#pragma once
// Plays the level on its own, for `--autoplay` runs and checks: it answers the call (in mode 2
// it waits for Santa to board his cart), lets the autopilot drive through the checkpoint chain
// into the delivery trigger at the child's door, and from the complete or failed panel goes on
// to the next level or tries again. It writes what happened to the log.
#include "engine/engine.hpp"

namespace jc {

class Autopilot;
class LevelManager;
class Transform;
class TriggerPathComplete;

class AutoPlayer final : public Behaviour {
    JC_COMPONENT(AutoPlayer)
public:
    float answerDelay = 1.0f;  // seconds the phone rings before it is answered
    float panelPause = 2.0f;   // seconds the complete or failed panel stays before going on

    void Update() override;

    // Points `pilot` at the current checkpoint and the one after it (or the door once the chain
    // is done). True once the cart is at the door.
    static bool steer(Autopilot& pilot, LevelManager& level);
    // The child's door of the level being played.
    static glm::vec3 door(LevelManager& level);
    // The delivery trigger at that door (null when the point has none).
    static const TriggerPathComplete* delivery(LevelManager& level);

private:
    static Transform& deliveryPoint(LevelManager& level);
    Ref<Autopilot> pilot_;
    double ringingSince_ = -1;
    double endedAt_ = -1;
    double driveStart_ = -1;
    bool reported_ = false;
};

}  // namespace jc
