#include "frontend/input/drive_controls.hpp"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>

namespace jc {
namespace {

constexpr float kDeadZone = 0.15f;

float axisValue(Sint16 raw) {
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (std::abs(v) < kDeadZone) return 0.0f;
    return (v - std::copysign(kDeadZone, v)) / (1.0f - kDeadZone);
}

}  // namespace

DriveControls::~DriveControls() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool DriveControls::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Esc, and a phone's Back key (which SDL reports as the browser-back key).
            if ((e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
                !e.key.repeat)
                pause_ = true;
            keys_.insert(e.key.keysym.scancode);
            return true;
        case SDL_KEYUP:
            keys_.erase(e.key.keysym.scancode);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (pads_.count(id))
                    SDL_GameControllerClose(pad);
                else
                    pads_[id] = pad;
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = pads_.find(e.cdevice.which); found != pads_.end()) {
                SDL_GameControllerClose(found->second);
                pads_.erase(found);
                axes_.clear();
                buttons_.clear();
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axes_[e.caxis.axis] = axisValue(e.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) pause_ = true;
            buttons_.insert(e.cbutton.button);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            buttons_.erase(e.cbutton.button);
            return true;
        default:
            return false;
    }
}

DriveInput DriveControls::current() const {
    const auto key = [&](SDL_Scancode a, SDL_Scancode b) { return keys_.count(a) || keys_.count(b); };
    const auto button = [&](SDL_GameControllerButton b) { return buttons_.count(b) > 0; };
    const auto axis = [&](SDL_GameControllerAxis a) {
        auto found = axes_.find(a);
        return found == axes_.end() ? 0.0f : found->second;
    };
    DriveInput in;
    float steer = 0.0f, throttle = 0.0f;
    if (key(SDL_SCANCODE_LEFT, SDL_SCANCODE_A) || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) steer -= 1.0f;
    if (key(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) steer += 1.0f;
    if (key(SDL_SCANCODE_UP, SDL_SCANCODE_W) || button(SDL_CONTROLLER_BUTTON_A)) throttle += 1.0f;
    if (key(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) || button(SDL_CONTROLLER_BUTTON_X)) throttle -= 1.0f;
    steer += axis(SDL_CONTROLLER_AXIS_LEFTX);
    // Triggers rest at 0 and read 0..1.
    throttle +=
        std::max(0.0f, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) - std::max(0.0f, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    in.steer = std::clamp(steer, -1.0f, 1.0f);
    in.throttle = std::clamp(throttle, -1.0f, 1.0f);
    in.brake = keys_.count(SDL_SCANCODE_SPACE) || button(SDL_CONTROLLER_BUTTON_B);
    return in;
}

bool DriveControls::takePause() {
    const bool p = pause_;
    pause_ = false;
    return p;
}

void DriveControls::releaseAll() {
    keys_.clear();
    axes_.clear();
    buttons_.clear();
    pause_ = false;
}

}  // namespace jc
