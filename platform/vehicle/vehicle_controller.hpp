#pragma once
// The arcade driving of a cart: a Behaviour on the cart's root object, next to its Rigidbody
// (one is added when the scene gave none). Each physics step it reads its input (the on-screen
// pedals for the player's cart, or an input source such as the autopilot), runs the gearbox and
// sets the body's velocity and turning; the physics step then moves the body.
//
// Driving: the race pedal accelerates up to the top speed; the brake pedal slows the cart and,
// held at a standstill, shifts into reverse, where it drives backwards; the race pedal then
// brakes and, at a standstill, shifts forward again. Forward gears follow the speed. While a
// gear change is under way (shiftDelay) the engine does not pull. Steering turns the cart at a
// rate that rises from nothing at a standstill to turnRate at fullTurnSpeed and falls toward
// turnRateAtTopSpeed × turnRate at top speed; grip keeps the cart from sliding sideways.
// The body's linear drag stays the scene's: raising it (the delivery at the house sets 10)
// holds the cart back against its engine.
//
// Gears: 0 neutral (a new cart), 1..forwardGears, -1 reverse.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/per_engine.hpp"
#include "platform/input/vehicle_input.hpp"
#include "platform/vehicle/vehicle_input_source.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

#include <functional>

namespace jc {

class GameObject;
class Rigidbody;

class VehicleController final : public Behaviour {
    JC_COMPONENT(VehicleController)
public:
    // The player's cart: set when a cart's controller is created (Awake), so it names the cart
    // the level switched on last. Reads empty once that cart is destroyed.
    static inline PerEngineRef<VehicleController> player;
    // Runs after every completed gear change of any cart, forward or reverse (never when the
    // change begins), with the controller whose gear is now in place.
    static inline PerEngine<std::function<void(VehicleController&)>> onGearChanged;

    // Slower than this, in units per second, counts as standing still.
    static constexpr float standstillSpeed = 0.5f;

    VehicleSettings settings;
    float fuelInput = 1.0f;  // 0..1, scales the race pedal; KillEngine sets 0
    bool engineRunning = true;

    // Stops the cart at once: velocities zero, the body kinematic (nothing moves it), fuel 0,
    // engine stopped. A pending delayed start is cancelled.
    void KillEngine();
    // Puts the body back under physics; instantStart runs the engine at once (fuel 1), otherwise
    // it runs after settings.startupDelay.
    void StartEngine(bool instantStart);

    int gear() const { return gear_; }
    bool isShifting() const { return shifting_; }
    // The gear being shifted into, or the gear when no change is under way.
    int shiftingTo() const { return shifting_ ? targetGear_ : gear_; }
    // Speed along the cart's heading, units per second, negative when going backwards.
    float forwardSpeed() const;
    // How fast the cart moves, units per second, whatever the direction (the race pedal's
    // standstill test reads this).
    float currentSpeed() const;
    // The input of the latest step or frame.
    const VehicleInput& input() const { return input_; }
    // Held while the brake input is down; the cart's "Breaklight" object follows it.
    bool brakeHeld() const { return input_.brake > 0.0f; }
    GameObject* brakeLight() const { return brakeLight_.get(); }
    Rigidbody* body() const { return body_.get(); }

    // The component (implementing VehicleInputSource) that drives this cart instead of the
    // pedals while it is active and enabled; null gives the pedals back.
    void setInputSource(Component* source);
    const Component* inputSource() const { return sourceComponent_.get(); }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    VehicleInput readInput() const;
    void showBrakeLight();
    void runGearbox(float speed, float throttle, float brake, float dt);
    float drive(float speed, float throttle, float brake, float dt) const;
    float turnRateAt(float speed) const;

    Ref<Rigidbody> body_;
    Ref<GameObject> brakeLight_;
    Ref<Component> sourceComponent_;
    const VehicleInputSource* source_ = nullptr;
    VehicleInput input_;
    int gear_ = 0;
    int targetGear_ = 0;
    bool shifting_ = false;
    float shiftTimer_ = 0.0f;
    float startTimer_ = 0.0f;  // > 0 while a delayed start is pending
    float steer_ = 0.0f;       // the wheel, following the steering input
};

}  // namespace jc
