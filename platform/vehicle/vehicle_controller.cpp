/*
 * Turns pedal and steering input into a velocity and turn rate for the cart's Rigidbody. Each
 * FixedUpdate() splits the velocity into forward and sideways parts, lets runGearbox() settle the
 * gear, has drive() work out the new forward speed from that gear, then steers and puts the
 * velocity back together. The order matters, because drive() only reads the gear state and the
 * turn rate depends on the speed it returns. KillEngine() makes the body kinematic, which ends
 * that work early until StartEngine() undoes it.
 */
#include "platform/vehicle/vehicle_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/input/input_controls.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace jc {

JC_METHODS(VehicleController, JC_METHOD(VehicleController, KillEngine), JC_METHOD(VehicleController, StartEngine))

namespace {

constexpr const char* kBrakeLightTag = "Breaklight";

GameObject* findTagged(GameObject& root, std::string_view tag) {
    // Depth first, with the root itself included; the first match in child order wins.
    if (root.tag == tag) return &root;
    for (const auto& child : root.children())
        if (GameObject* g = findTagged(*child, tag)) return g;
    return nullptr;
}

glm::vec3 flatForward(const Transform& t) {
    glm::vec3 f = t.forward();
    f.y = 0.0f;
    const float len = glm::length(f);
    // Scaled back to length 1, so a cart on a slope loses no speed in the projection. One pointing
    // straight up or down has no flat heading and gets +z instead of a division by zero.
    return len > 1e-6f ? f / len : glm::vec3(0, 0, 1);
}

}  // namespace

void VehicleController::Awake() {
    player = this;
    body_ = gameObject().getComponent<Rigidbody>();
    if (!body_) body_ = &gameObject().addComponent<Rigidbody>();
    // The cart's own light first (it may start hidden), else the one the scene shows.
    GameObject* light = findTagged(gameObject(), kBrakeLightTag);
    if (!light) light = engine().findWithTag(kBrakeLightTag);
    brakeLight_ = light;
    if (light) light->setActive(false);
}

void VehicleController::setInputSource(Component* source) {
    sourceComponent_ = source;
    // source_ is the same object as sourceComponent_, seen through its input interface. A
    // component without that interface clears both, just as null does. readInput() tests the Ref
    // before it uses the raw pointer.
    source_ = source ? dynamic_cast<const VehicleInputSource*>(source) : nullptr;
    if (!source_) sourceComponent_.reset();
}

VehicleInput VehicleController::readInput() const {
    if (const Component* c = sourceComponent_.get(); c && source_ && c->isActiveAndEnabled())
        return source_->vehicleInput(*this);
    // The pedals drive only the player's cart; any other cart without an active source gets a
    // default input.
    if (player.get() == this) return engine().extension<InputControls>().driving();
    return {};
}

void VehicleController::showBrakeLight() {
    GameObject* light = brakeLight_.get();
    if (light && light->activeSelf() != brakeHeld()) light->setActive(brakeHeld());
}

void VehicleController::KillEngine() {
    if (Rigidbody* rb = body_.get()) {
        rb->velocity = glm::vec3(0.0f);
        rb->angularVelocity = 0.0f;
        rb->isKinematic = true;
    }
    fuelInput = 0.0f;
    engineRunning = false;
    startTimer_ = 0.0f;
    steer_ = 0.0f;
    // Stalled: a change under way is off, and it pulls away in first gear when started again,
    // not after a round of downshifts.
    shifting_ = false;
    // Only forward gears drop: 4 becomes 1, while neutral and reverse stay as they are.
    if (gear_ > 1) gear_ = 1;
}

void VehicleController::StartEngine(bool instantStart) {
    // Needed for a delayed start too, since FixedUpdate() returns before its countdown while the
    // body is kinematic.
    if (Rigidbody* rb = body_.get()) rb->isKinematic = false;
    if (instantStart || settings.startupDelay <= 0.0f) {
        startTimer_ = 0.0f;
        fuelInput = 1.0f;
        engineRunning = true;
    } else if (!engineRunning) {
        // Asking again during the wait starts the full delay over. A running engine is left
        // running.
        startTimer_ = settings.startupDelay;
    }
}

float VehicleController::forwardSpeed() const {
    const Rigidbody* rb = body_.get();
    if (!rb) return 0.0f;
    return glm::dot(rb->velocity, flatForward(transform()));
}

float VehicleController::currentSpeed() const {
    const Rigidbody* rb = body_.get();
    return rb ? glm::length(rb->velocity) : 0.0f;
}

float VehicleController::turnRateAt(float speed) const {
    const VehicleSettings& s = settings;
    // Expects a speed without sign. With turnRate 90, fullTurnSpeed 5, topSpeed 25 and
    // turnRateAtTopSpeed 0.5, speed 2.5 gives 45, and speed 15 gives t = 0.5 and 90 * 0.75 = 67.5.
    if (speed < s.fullTurnSpeed) return s.turnRate * speed / s.fullTurnSpeed;
    const float t = clamp01((speed - s.fullTurnSpeed) / std::max(1e-3f, s.topSpeed - s.fullTurnSpeed));
    return s.turnRate * (1.0f + (s.turnRateAtTopSpeed - 1.0f) * t);
}

void VehicleController::runGearbox(float speed, float throttle, float brake, float dt) {
    const int top = std::max(1, settings.forwardGears);
    if (shifting_) {
        shiftTimer_ -= dt;
        // The small tolerance keeps a rounding remainder from stretching the change by one more
        // step.
        if (shiftTimer_ > 1e-6f) return;
        shifting_ = false;
        gear_ = targetGear_;
        if (onGearChanged.value()) engine().guarded(this, "onGearChanged", [this] { onGearChanged.value()(*this); });
        return;
    }
    const bool standing = std::fabs(speed) < standstillSpeed;
    int want = gear_;
    if (gear_ <= 0) {
        // Neutral goes into first at any speed, but reverse must first have slowed to a
        // standstill.
        if (throttle > 0.0f && (gear_ == 0 || speed > -standstillSpeed)) {
            want = 1;
        } else if (gear_ == 0 && brake > 0.0f && standing) {
            want = -1;
        }
    } else if (brake > 0.0f && throttle <= 0.0f && standing) {
        want = -1;
    } else {
        // With topSpeed 40 and 4 gears a band is 10: first shifts up above 10, and second shifts
        // down below 10 * 0.8 = 8. The gap stops the gearbox from flipping back and forth around
        // one speed.
        const float band = settings.topSpeed / static_cast<float>(top);
        if (gear_ < top && speed > band * static_cast<float>(gear_)) {
            want = gear_ + 1;
        } else if (gear_ > 1 && speed < band * static_cast<float>(gear_ - 1) * 0.8f) {
            want = gear_ - 1;
        }
        // Brings the gear down if forwardGears was lowered below the gear now in use.
        want = std::min(want, top);
    }
    if (want == gear_) return;
    targetGear_ = want;
    shifting_ = true;
    shiftTimer_ = settings.shiftDelay;
    // With no delay the change completes in this same call. shifting_ is already set, so the inner
    // call takes the timer branch and goes no deeper.
    if (shiftTimer_ <= 0.0f) runGearbox(speed, throttle, brake, 0.0f);
}

float VehicleController::drive(float s, float throttle, float brake, float dt) const {
    const VehicleSettings& k = settings;
    // The engine is declutched while shifting up or in and out of reverse; a downshift pulls on.
    const bool pulling = engineRunning && (!shifting_ || (gear_ >= 1 && targetGear_ >= 1 && targetGear_ < gear_));
    bool acted = false;
    if (gear_ >= 1) {
        // Still rolling backwards in a forward gear: the race pedal brakes toward zero first,
        // whether or not the engine pulls.
        if (throttle > 0.0f && s < -standstillSpeed) {
            s = moveTowards(s, 0.0f, k.brakeDeceleration * throttle * dt);
            acted = true;
        } else if (throttle > 0.0f && pulling) {
            const int top = std::max(1, k.forwardGears);
            // Higher gears pull less: with 4 gears, first has 1.0 and fourth 0.65. A single gear
            // skips the division by top - 1, which would be zero.
            const float pull =
                top > 1 ? 1.0f - 0.35f * static_cast<float>(gear_ - 1) / static_cast<float>(top - 1) : 1.0f;
            // A cart pushed beyond its top speed is not cut back here; the pedal just adds
            // nothing.
            if (s < k.topSpeed) s = std::min(s + k.acceleration * pull * throttle * dt, k.topSpeed);
            acted = true;
        }
        // Not an else: with both pedals down, pull and braking both apply in the same step.
        if (brake > 0.0f && s > 0.0f) {
            s = std::max(0.0f, s - k.brakeDeceleration * brake * dt);
            acted = true;
        }
    } else if (gear_ == -1) {
        if (throttle > 0.0f && s < 0.0f) {
            s = std::min(0.0f, s + k.brakeDeceleration * throttle * dt);
            acted = true;
        } else if (brake > 0.0f && pulling) {
            if (s > -k.reverseTopSpeed) s = std::max(s - k.reverseAcceleration * brake * dt, -k.reverseTopSpeed);
            acted = true;
        }
    } else if (brake > 0.0f) {
        s = moveTowards(s, 0.0f, k.brakeDeceleration * brake * dt);
        acted = true;
    }
    // Also reached with the race pedal held during an upshift, so the cart coasts until the gear
    // is in.
    if (!acted) s = moveTowards(s, 0.0f, k.coastDeceleration * dt);
    return s;
}

void VehicleController::FixedUpdate() {
    input_ = readInput();
    showBrakeLight();
    Rigidbody* rb = body_.get();
    if (!rb || rb->isKinematic) return;
    const float dt = engine().time().fixedDeltaTime;

    if (startTimer_ > 0.0f) {
        startTimer_ -= dt;
        if (startTimer_ <= 1e-6f) {
            startTimer_ = 0.0f;
            fuelInput = 1.0f;
            engineRunning = true;
        }
    }
    const float throttle =
        clamp01(std::isnan(input_.throttle) ? 0.0f : input_.throttle) * (engineRunning ? clamp01(fuelInput) : 0.0f);
    const float brake = clamp01(std::isnan(input_.brake) ? 0.0f : input_.brake);
    // std::clamp would hand a NaN straight back, so it is replaced by zero first.
    const float steerIn = std::isnan(input_.steer) ? 0.0f : std::clamp(input_.steer, -1.0f, 1.0f);

    const glm::vec3 fwd = flatForward(transform());
    glm::vec3 v = rb->velocity;
    // With fwd (0, 0, 1) and v (2, -1, 5), s is 5 and side is (2, 0, 0); the vertical -1 is left
    // out of both.
    const float s = v.x * fwd.x + v.z * fwd.z;
    glm::vec3 side(v.x - fwd.x * s, 0.0f, v.z - fwd.z * s);

    runGearbox(s, throttle, brake, dt);
    const float s2 = drive(s, throttle, brake, dt);
    steer_ = moveTowards(steer_, steerIn, settings.steerSpeed * dt);
    // Going backwards flips the turn, so the same wheel position swings the cart the other way, as
    // on a real car.
    const float turn = steer_ * turnRateAt(std::fabs(s2)) * (s2 < 0.0f ? -1.0f : 1.0f);
    rb->angularVelocity = turn;

    // The wheels roll where the cart will point at the end of this step, so turning does not
    // slide it; grip takes out sideways speed from pushes and walls.
    const glm::vec3 ahead = heading(turn * dt) * fwd;
    // At grip 5 and a step of 0.02, 90% of the sideways speed is left. The floor at zero keeps a
    // very high grip from reversing it.
    side *= std::max(0.0f, 1.0f - settings.grip * dt);
    // v.y passes through unchanged, so falling and bumps stay with the physics.
    rb->velocity = glm::vec3(ahead.x * s2 + side.x, v.y, ahead.z * s2 + side.z);
}

void VehicleController::Update() {
    // A frame may pass without a physics step, so the input and the brake light are refreshed here
    // as well.
    input_ = readInput();
    showBrakeLight();
}

}  // namespace jc
