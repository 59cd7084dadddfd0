#include "scenes/level_physics.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/physics.hpp"
#include "game/state/sound_names.hpp"
#include "platform/vehicle/engine_sound.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/cart_data.hpp"

namespace jc::scenes {

void equipCart(GameObject& cart, int cartNo) {
    cart.addComponent<Rigidbody>();
    // Sleigh and reindeer together: the box reaches from the sleigh's back to the antlers.
    auto& box = cart.addComponent<BoxCollider>();
    box.size = {2.6f, 2.2f, 8.2f};
    box.center = {0.0f, 1.1f, 1.6f};
    auto& controller = cart.addComponent<VehicleController>();
    try {
        controller.settings = gameCartData().carts.at(static_cast<size_t>(cartNo)).driving;
    } catch (const CartDataError& e) {
        Engine::current().log().write(LogLevel::Error, std::string("cart ") + std::to_string(cartNo) +
                                                           " drives with the default settings: " + e.what());
    } catch (const std::out_of_range&) {
        Engine::current().log().write(LogLevel::Error,
                                      "cart " + std::to_string(cartNo) + " is not in the cart file; default settings");
    }
    // The motor's hum, rising with the speed while the engine runs.
    auto& motor = cart.addComponent<AudioSource>();
    motor.clip = std::string(sounds::kEngine);
    motor.loop = true;
    motor.volume = sounds::volumeOf(sounds::kEngine);
    cart.addComponent<EngineSound>();
}

void equipCheckpoint(GameObject& checkpoint) {
    // The whole gate's width and a few units along the road, so a cart cannot slip past.
    auto& trigger = checkpoint.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {11.0f, 6.0f, 4.0f};
    trigger.center = {0.0f, 3.0f, 0.0f};
}

void equipDelivery(GameObject& delivery, glm::vec2 area) {
    auto& trigger = delivery.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {area.x, 6.0f, area.y};
    trigger.center = {0.0f, 3.0f, 0.0f};
}

void equipTrafficCar(GameObject& car) {
    auto& box = car.addComponent<BoxCollider>();
    box.size = {2.0f, 1.8f, 4.2f};
    box.center = {0.0f, 0.9f, 0.0f};
}

}  // namespace jc::scenes
