/*
 * Merges several input sources into one control state and reduces it to a vehicle's input on
 * request. Pedals are kept as hold counts per pedal and source, and steering as one value per
 * source, so sources do not overwrite each other. Named axes have no source: the last writer wins.
 */
#include "platform/input/input_controls.hpp"

#include <algorithm>
#include <cmath>

namespace jc {

namespace {
// NaN is caught first because clamp would let it through.
float clampAxis(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }
std::size_t index(Pedal p) { return static_cast<std::size_t>(p); }
std::size_t index(InputSource s) { return static_cast<std::size_t>(s); }
}  // namespace

float InputControls::axis(std::string_view controller, std::string_view axisName) const {
    auto c = axes_.find(controller);
    if (c == axes_.end()) return 0.0f;
    auto a = c->second.find(axisName);
    return a == c->second.end() ? 0.0f : a->second;
}

void InputControls::setAxis(std::string_view controller, std::string_view axisName, float value) {
    auto c = axes_.find(controller);
    if (c == axes_.end()) c = axes_.emplace(std::string(controller), std::map<std::string, float, std::less<>>{}).first;
    auto a = c->second.find(axisName);
    if (a == c->second.end()) a = c->second.emplace(std::string(axisName), 0.0f).first;
    a->second = clampAxis(value);
}

void InputControls::centre(std::string_view controller) {
    auto c = axes_.find(controller);
    if (c == axes_.end()) return;
    // The entries stay in the map at 0, and axes set later start afresh.
    for (auto& [name, value] : c->second) value = 0.0f;
}

void InputControls::hold(Pedal pedal, InputSource source) { ++holds_[index(pedal)][index(source)]; }

void InputControls::release(Pedal pedal, InputSource source) {
    int& n = holds_[index(pedal)][index(source)];
    // Stopping at 0 keeps a stray release from cancelling the next hold.
    if (n > 0) --n;
}

bool InputControls::held(Pedal pedal) const {
    const auto& bySource = holds_[index(pedal)];
    return std::any_of(bySource.begin(), bySource.end(), [](int n) { return n > 0; });
}

void InputControls::setSteering(float value, InputSource source) { steering_[index(source)] = clampAxis(value); }

void InputControls::releaseAll(InputSource source) {
    for (auto& bySource : holds_) bySource[index(source)] = 0;
    steering_[index(source)] = 0.0f;
}

VehicleInput InputControls::driving() const {
    VehicleInput in;
    in.brake = held(Pedal::Brake) ? 1.0f : 0.0f;
    // Auto-accelerate gives way to the brake, but a held race pedal does not: with both pedals
    // down, throttle and brake are both 1.
    in.throttle = held(Pedal::Race) || (autoAccelerate_ && in.brake == 0.0f) ? 1.0f : 0.0f;
    float steer = (held(Pedal::Right) ? 1.0f : 0.0f) - (held(Pedal::Left) ? 1.0f : 0.0f);
    for (float s : steering_) steer += s;
    // Scaling comes before clamping: Right held plus analog 1 sums to 2, which at scale 0.5 still
    // gives full lock.
    in.steer = std::clamp(steer * steeringScale_, -1.0f, 1.0f);
    return in;
}

}  // namespace jc
