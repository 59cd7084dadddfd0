#pragma once
// The state of the on-screen controls of one engine: named controllers with named axes (the
// walking joystick "HControls" with "Vertical" and "Horizontal"), and the driving pedals and
// steering. Touch, mouse, keyboard and test scripts feed it; each source holds and releases
// pedals on its own, so a key let go does not release a pedal a finger still holds.
#include "platform/input/vehicle_input.hpp"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace jc {

enum class Pedal { Race, Brake, Left, Right };
enum class InputSource { Touch, Mouse, Keyboard, Script };

class InputControls {
public:
    // The axis value, -1..1; 0 for a controller or axis nobody has set.
    float axis(std::string_view controller, std::string_view axisName) const;
    // Sets an axis, clamped to -1..1; a value that is not a number reads as 0.
    void setAxis(std::string_view controller, std::string_view axisName, float value);
    // Every axis of the controller back to 0 (the stick let go).
    void centre(std::string_view controller);

    // One more hold of the pedal by that source.
    void hold(Pedal pedal, InputSource source);
    // One hold fewer; releasing a pedal the source does not hold changes nothing.
    void release(Pedal pedal, InputSource source);
    // Held by any source.
    bool held(Pedal pedal) const;
    // Analog steering (a tilt or a wheel) from one source, -1..1.
    void setSteering(float value, InputSource source);
    // Everything the source holds let go: its window lost focus, its panel was hidden.
    void releaseAll(InputSource source);

    // The pedals and steering as a cart's input: race and brake fully or not at all, steering
    // the sum of the left/right buttons and the analog values, scaled by the steering
    // sensitivity and clamped. With auto-accelerate the race pedal counts as held while the
    // brake is not.
    VehicleInput driving() const;
    // The player's steering sensitivity: 1 as the controls give it, 0.5 half, 1.5 half again.
    void setSteeringScale(float scale) { steeringScale_ = scale; }
    void setAutoAccelerate(bool on) { autoAccelerate_ = on; }
    // The name of the game controller plugged in, empty while there is none (the settings page shows it).
    void setGamepadName(std::string name) { gamepad_ = std::move(name); }
    const std::string& gamepadName() const { return gamepad_; }

private:
    static constexpr std::size_t kSources = 4;
    static constexpr std::size_t kPedals = 4;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> axes_;
    std::array<std::array<int, kSources>, kPedals> holds_{};
    std::array<float, kSources> steering_{};
    float steeringScale_ = 1.0f;
    bool autoAccelerate_ = false;
    std::string gamepad_;
};

}  // namespace jc
