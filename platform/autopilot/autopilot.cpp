/*
 * Steers a cart along a list of points in two halves that share the route, the index and the
 * timers. FixedUpdate changes that state: it claims the cart's input, moves the index past reached
 * points and runs the reaction, stuck and reversing timers. vehicleInput only reads it, turning
 * the heading error and a planned speed into steering and pedals. Both ask isReacting first, so
 * nothing is driven and no stuck time builds up until the reaction time has passed.
 */
#include "platform/autopilot/autopilot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace jc {

JC_METHODS(Autopilot, JC_METHOD(Autopilot, clearRoute))

namespace {

constexpr float kStuckSpeed = 0.7f;
constexpr float kStuckAfter = 1.2f;
constexpr float kBackOffFor = 1.0f;
// Kept above kStuckSpeed, so a cart creeping at this speed does not count as stuck.
constexpr float kCreepSpeed = 1.5f;

// Heading of a ground-plane direction, degrees, positive from +Z toward +X.
float headingOf(const glm::vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }
// Height is ignored, so a point above or below the cart can still be reached.
float flatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// Looked up afresh on each call and may be null, so callers check it.
VehicleController* Autopilot::cart() const {
    if (VehicleController* v = vehicle.get()) return v;
    if (auto* own = gameObject().getComponent<VehicleController>()) return own;
    return VehicleController::player.get();
}

void Autopilot::setTarget(const glm::vec3& point) { setRoute({point}); }

void Autopilot::setRoute(std::vector<glm::vec3> points) {
    // The comparison is exact: a point moved by the smallest amount restarts the route at index 0.
    if (points == route_) return;
    route_ = std::move(points);
    index_ = 0;
    arrived_ = false;
}

void Autopilot::clearRoute() { setRoute({}); }

void Autopilot::driveCautiously() {
    const VehicleController* v = cart();
    // With no cart the current cruiseSpeed stands in for the top speed, so a second call would
    // shrink it again: 18, 10.8, 6.48.
    const float top = v ? v->settings.topSpeed : cruiseSpeed;
    reactionTime = 2.0f;
    cruiseSpeed = 0.6f * top;
    cornerSpeed = std::min(cornerSpeed, 5.0f);
    braking = 6.0f;
}

// With a reactionTime of 0 this is false from the start. The count stops once it reaches
// reactionTime, so raising that later brings the wait back.
bool Autopilot::isReacting() const { return switchedOnFor_ < reactionTime; }

void Autopilot::OnEnable() {
    switchedOnFor_ = 0.0f;
    if (VehicleController* v = cart()) v->setInputSource(this);
}

void Autopilot::OnDisable() {
    VehicleController* v = cart();
    // Releases the cart only if this is still its source, so a driver that took over meanwhile
    // stays.
    if (v && v->inputSource() == this) v->setInputSource(nullptr);
}

float Autopilot::headingError(const VehicleController& v, const glm::vec3& point) const {
    const glm::vec3 to = point - v.transform().position();
    return deltaAngle(headingOf(v.transform().forward()), headingOf(to));
}

// Needs a non-empty route; vehicleInput returns before calling it otherwise.
float Autopilot::desiredSpeed(const glm::vec3& position, float headingError) const {
    const glm::vec3& target = route_[index_];
    float atPoint;
    const bool last = index_ + 1 >= route_.size();
    if (!last) {
        // The turn is measured from where the cart is now, not from the previous point. With the
        // defaults 45 degrees gives 12.5, 90 gives 7 and 180 gives 4.2.
        const float turn = std::fabs(deltaAngle(headingOf(target - position), headingOf(route_[index_ + 1] - target)));
        // Right-angle turns at cornerSpeed; hairpins slower still.
        atPoint = turn <= 90.0f ? cruiseSpeed + (cornerSpeed - cruiseSpeed) * turn / 90.0f
                                : cornerSpeed * (1.0f - 0.4f * (turn - 90.0f) / 90.0f);
    } else {
        atPoint = stopAtEnd ? 0.0f : cruiseSpeed;
    }
    // A turn starts where its point counts as reached: be at corner speed by then. A stop is
    // planned well inside the radius, and it creeps until it is there.
    const float d = flatDistance(position, target);
    const bool stopping = last && stopAtEnd;
    const float room = std::max(0.0f, stopping ? d - 0.5f * arrivalRadius : d - arrivalRadius - 1.0f);
    // The highest speed from which braking over room still ends at atPoint. At 15 units from a
    // right-angle corner room is 10, so sqrt(49 + 2 * 12 * 10) = 17.
    float allowed = std::sqrt(atPoint * atPoint + 2.0f * braking * room);
    if (stopping) allowed = std::max(allowed, kCreepSpeed);
    // Pointing away from the point: slow down to turn tightly.
    const float off = std::fabs(headingError);
    // With the defaults the limit falls from 18 at 20 degrees off to 4.9 at 90 and beyond; 55
    // degrees gives 11.45.
    if (off > 20.0f) allowed = std::min(allowed, lerpClamped(cruiseSpeed, cornerSpeed * 0.7f, (off - 20.0f) / 70.0f));
    return std::min(cruiseSpeed, allowed);
}

VehicleInput Autopilot::vehicleInput(const VehicleController& v) const {
    VehicleInput in;
    const float s = v.forwardSpeed();
    if (route_.empty() || (arrived_ && stopAtEnd) || isReacting()) {
        // Brakes only while rolling forward: held at a standstill, the brake would engage reverse.
        if (s > VehicleController::standstillSpeed) in.brake = 1.0f;
        return in;
    }
    const glm::vec3& target = route_[std::min(index_, route_.size() - 1)];
    const float error = headingError(v, target);
    const float steer = std::clamp(error / fullSteerAngle, -1.0f, 1.0f);
    // Comes before the speed plan, which would otherwise press the throttle against the obstacle.
    if (backingOff_ > 0.0f) {
        in.brake = 1.0f;    // at a standstill the brake engages reverse
        in.steer = -steer;  // backing up with the wheel turned the other way swings the nose round
        return in;
    }
    in.steer = steer;
    const float want = desiredSpeed(v.transform().position(), error);
    if (s < -VehicleController::standstillSpeed) {
        in.throttle = 1.0f;  // rolling backwards: the race pedal brakes, then drives
    } else if (s > want + 0.5f && s > VehicleController::standstillSpeed) {
        // Between want and want + 0.5 neither pedal is pressed, which keeps them from alternating.
        // With want 7, a speed of 8 brakes at 0.7.
        in.brake = std::clamp((s - want) / 2.0f + 0.2f, 0.0f, 1.0f);
    } else if (s < want) {
        // Never below 0.3 here; 1.5 too slow gives 0.8.
        in.throttle = std::clamp((want - s) / 3.0f + 0.3f, 0.0f, 1.0f);
    }
    return in;
}

void Autopilot::advance(const glm::vec3& position) {
    // One step may pass several points. The last one always returns, so index_ stays within a
    // non-empty route.
    while (!route_.empty()) {
        const glm::vec3& p = route_[index_];
        const float d = flatDistance(position, p);
        const bool last = index_ + 1 >= route_.size();
        if (last) {
            // Set anew each step: a cart that rolls out of the radius has no longer arrived and
            // drives back.
            arrived_ = d < arrivalRadius;
            return;
        }
        // Passed it: close, and beyond it along the leg that led there (a wide line through a
        // corner misses the radius but still turns there).
        bool passed = false;
        // The first point has no leg leading to it, so only the radius counts there.
        if (index_ > 0 && d < 3.0f * arrivalRadius) {
            const glm::vec3 leg = p - route_[index_ - 1];
            // Positive once the cart is over the line through p at right angles to the leg. For a
            // leg from (0, 0, 0) to (0, 0, 20), a cart at (6, 0, 21) gives 20: passed, though 6
            // units aside.
            passed = (position.x - p.x) * leg.x + (position.z - p.z) * leg.z > 0.0f;
        }
        if (d >= arrivalRadius && !passed) return;
        ++index_;
    }
}

void Autopilot::FixedUpdate() {
    VehicleController* v = cart();
    if (!v) return;
    // Repeated each step because the cart may have appeared or changed since OnEnable.
    if (v->inputSource() != this) v->setInputSource(this);
    advance(v->transform().position());
    const float dt = engine().time().fixedDeltaTime;
    if (isReacting()) {
        switchedOnFor_ += dt;
        return;
    }
    if (backingOff_ > 0.0f) {
        backingOff_ = std::max(0.0f, backingOff_ - dt);
        return;
    }
    // Standing still on purpose, with the engine off or with a kinematic body is not being stuck.
    const bool wantsToGo = !route_.empty() && !(arrived_ && stopAtEnd) && v->engineRunning;
    const Rigidbody* rb = v->body();
    const bool frozen = !rb || rb->isKinematic;
    if (wantsToGo && !frozen && v->currentSpeed() < kStuckSpeed) {
        stuckTime_ += dt;
        if (stuckTime_ >= kStuckAfter) {
            stuckTime_ = 0.0f;
            backingOff_ = kBackOffFor;
        }
    } else {
        // Only an unbroken slow spell counts; one faster step starts it over.
        stuckTime_ = 0.0f;
    }
}

}  // namespace jc
