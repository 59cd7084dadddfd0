#pragma once
// Drives a cart along a route of points instead of the pedals: steers toward the current
// point, plans its speed so that it is slow enough at each corner (from the angle between the
// legs before and after the point) and brakes for it in time, and counts a point reached within
// arrivalRadius or once the cart has passed it. If the cart is stuck (it wants to go but hardly
// moves), it backs off for a moment turning the other way, then tries again.
//
// Put it on the cart (or anywhere, naming the cart in `vehicle`); while it is active and
// enabled it is the cart's input source. For a level, give it the current checkpoint (and the
// one after) every frame: setRoute({current, next}) keeps its progress while the points stay.
//
// Two drivers: the full one (the defaults) reacts at once and drives flat out; driveCautiously()
// makes it a careful first-time player, who sets off reactionTime after it is switched on, keeps
// to 60 % of the cart's top speed and slows well before every turn. The level clocks are set from
// the careful one's times.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "platform/vehicle/vehicle_input_source.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace jc {

class VehicleController;

class Autopilot final : public Behaviour, public VehicleInputSource {
    JC_COMPONENT(Autopilot)
public:
    Ref<VehicleController> vehicle;  // empty: the controller on this object, else the player's
    float arrivalRadius = 4.0f;      // units
    float cruiseSpeed = 18.0f;       // units per second on straights
    float cornerSpeed = 7.0f;        // units per second through a right-angle turn
    float braking = 12.0f;           // deceleration it plans with, units/s²
    float fullSteerAngle = 25.0f;    // heading error (degrees) that gets full lock
    bool stopAtEnd = true;           // brake to a stop at the last point, else drive through it
    float reactionTime = 0.0f;       // seconds after it is switched on before it touches a pedal

    // The careful first-time player: reacts 2 s late, keeps to 60 % of the cart's top speed,
    // takes right-angle turns at 5 units/s and plans its braking gently. Call it once the cart
    // is known (on the cart, or with `vehicle` set, or with a player's cart in the scene).
    void driveCautiously();

    // One point to drive to.
    void setTarget(const glm::vec3& point);
    // Points to drive through in turn. The same points again keep the progress made.
    void setRoute(std::vector<glm::vec3> points);
    void clearRoute();
    const std::vector<glm::vec3>& route() const { return route_; }
    int currentIndex() const { return static_cast<int>(index_); }
    // The last point is within arrivalRadius.
    bool hasArrived() const { return arrived_; }
    // Reversing out of a spot where it got stuck.
    bool isBackingOff() const { return backingOff_ > 0.0f; }
    // Still within its reaction time: it holds the pedals off (the brake if rolling).
    bool isReacting() const;

    VehicleInput vehicleInput(const VehicleController& cart) const override;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    VehicleController* cart() const;
    float desiredSpeed(const glm::vec3& position, float headingError) const;
    float headingError(const VehicleController& cart, const glm::vec3& point) const;
    void advance(const glm::vec3& position);

    std::vector<glm::vec3> route_;
    std::size_t index_ = 0;
    bool arrived_ = false;
    float stuckTime_ = 0.0f;
    float backingOff_ = 0.0f;     // seconds of reversing left
    float switchedOnFor_ = 0.0f;  // physics time since OnEnable, up to reactionTime
};

}  // namespace jc
