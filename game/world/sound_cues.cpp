/*
 * Compares shared game state with values kept from the frame before and plays a clip when one has
 * changed in the right direction. Start fills those values; Update tests first and stores
 * afterwards, since storing first would hide the change.
 */
#include "game/world/sound_cues.hpp"

#include "engine/physics/rigidbody.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc {

JC_NO_METHODS(SoundCues)

void SoundCues::Start() {
    checkpoint_ = PointCollection::Index;
    hadTarget_ = static_cast<bool>(PointCollection::ArrowRotationTarget);
    coins_ = Engine::current().store().getInt(keys::kTotalSP);
}

void SoundCues::play(std::string_view clip) {
    if (AudioSource* out = gameObject().getComponent<AudioSource>())
        out->playOneShot(std::string(clip), sounds::volumeOf(clip));
}

void SoundCues::Update() {
    // The chain moves its cursor on, or lets go of its target after the last checkpoint.
    const bool hasTarget = static_cast<bool>(PointCollection::ArrowRotationTarget);
    // The last checkpoint leaves Index as it is and only empties the target, so the second test
    // catches the end. A chain resetting Index to 0 lowers the cursor and makes no chime.
    if ((hasTarget && PointCollection::Index > checkpoint_) || (hadTarget_ && !hasTarget)) play(sounds::kChime);
    checkpoint_ = PointCollection::Index;
    hadTarget_ = hasTarget;

    bool braking = false;
    if (VehicleController* cart = VehicleController::player.get()) {
        const Rigidbody* body = cart->body();
        braking = cart->brakeHeld() && cart->engineRunning && body && glm::length(body->velocity) > brakeSpeed;
    }
    if (braking && !braking_) play(sounds::kBrake);
    braking_ = braking;

    const int coins = Engine::current().store().getInt(keys::kTotalSP);
    // Spending is silent, and coins_ follows the total down, so the next gain is measured from
    // there.
    if (coins > coins_) play(sounds::kCoins);
    coins_ = coins;
}

}  // namespace jc
