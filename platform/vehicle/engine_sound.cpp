/*
 * Matches the sound to the cart's state anew each frame, so code that stops or starts the engine
 * need not touch it.
 */
#include "platform/vehicle/engine_sound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <cmath>

namespace jc {

JC_NO_METHODS(EngineSound)

void EngineSound::Update() {
    VehicleController* cart = getComponent<VehicleController>();
    AudioSource* sound = getComponent<AudioSource>();
    if (!cart || !sound) return;
    if (!cart->engineRunning) {
        sound->stop();
        return;
    }
    if (!sound->isPlaying()) sound->play();
    // At speed 15 the pitch is 1 + 15 / 30 = 1.5.
    sound->pitch = 1.0f + std::abs(cart->currentSpeed()) / kSpeedPerPitch;
}

}  // namespace jc
