/*
 * Turns SDL key and controller events into a steering state and three one-shot requests. Events
 * update sets of held keys and buttons and a table of stick values; current() combines these
 * afresh at each call and changes nothing. Pause, answer and map are latched on the press and stay
 * set until the matching take call clears them. Keys go through the player's bindings, while
 * controller buttons are fixed.
 */
#include "frontend/input/drive_controls.hpp"

#include "game/state/player_settings.hpp"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace jc {
namespace {

constexpr float kDeadZone = 0.15f;

// The lower limit is needed because -32768/32767 falls just below -1. Past the dead zone the range
// is stretched to start at 0, so the cart doesn't jump at its edge: 0.575 gives (0.575 -
// 0.15)/0.85 = 0.5, and full deflection still gives 1.
float axisValue(Sint16 raw) {
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (std::abs(v) < kDeadZone) return 0.0f;
    return (v - std::copysign(kDeadZone, v)) / (1.0f - kDeadZone);
}

const PlayerSettings& defaults() {
    static const PlayerSettings settings;
    return settings;
}

}  // namespace

DriveControls::~DriveControls() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool DriveControls::actionHeld(int action) const {
    const PlayerSettings& s = settings_ ? *settings_ : defaults();
    // Code 0 is SDL's unknown key. Skipping it keeps an empty binding from matching a key that SDL
    // could not identify.
    for (int key : s.keys(static_cast<DriveAction>(action)))
        if (key != 0 && keys_.count(key)) return true;
    return false;
}

void DriveControls::keyDown(const SDL_KeyboardEvent& key) {
    const PlayerSettings& settings = settings_ ? *settings_ : defaults();
    const int code = key.keysym.scancode;
    DriveAction action{};
    const bool bound = settings.actionOf(code, action);
    // Auto-repeat must not latch again, or holding Esc would open and close the pause page over
    // and over.
    if (!key.repeat) {
        // Esc, and a phone's Back key (which SDL reports as the browser-back key), are the
        // back key whatever else they are bound to.
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK || (bound && action == DriveAction::Pause))
            pause_ = true;
        if (bound && action == DriveAction::Answer) answer_ = true;
        if (bound && action == DriveAction::Map) map_ = true;
    }
    // Repeats are entered too, so a key still held after releaseAll() can count as held again.
    keys_.insert(code);
}

void DriveControls::padAdded(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL hands out an already open controller again with its reference count raised; the extra
    // close balances that, and the map keeps one reference per controller.
    if (pads_.count(id))
        SDL_GameControllerClose(pad);
    else
        pads_[id] = pad;
}

void DriveControls::padRemoved(int instanceId) {
    auto found = pads_.find(instanceId);
    if (found == pads_.end()) return;
    SDL_GameControllerClose(found->second);
    pads_.erase(found);
    // Sticks and buttons are not stored per controller, so all are forgotten; otherwise a stick
    // held while unplugging would steer on. Another controller's held button counts again only
    // after a new press.
    axes_.clear();
    buttons_.clear();
}

void DriveControls::padButtonDown(int button) {
    if (button == SDL_CONTROLLER_BUTTON_START) pause_ = true;
    if (button == SDL_CONTROLLER_BUTTON_Y) answer_ = true;
    if (button == SDL_CONTROLLER_BUTTON_BACK) map_ = true;
    buttons_.insert(button);
}

bool DriveControls::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            keyDown(e.key);
            return true;
        case SDL_KEYUP:
            keys_.erase(e.key.keysym.scancode);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a controller is added but an instance id when it is
            // removed, which is why padAdded() looks the id up.
            padAdded(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axes_[e.caxis.axis] = axisValue(e.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            padButtonDown(e.cbutton.button);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            buttons_.erase(e.cbutton.button);
            return true;
        default:
            return false;
    }
}

// Sources add up before the clamp: Left held with the stick at 0.4 gives -0.6, Right with the same
// stick gives 1, and opposite keys cancel out.
DriveInput DriveControls::current() const {
    const auto held = [&](DriveAction a) { return actionHeld(static_cast<int>(a)); };
    const auto button = [&](SDL_GameControllerButton b) { return buttons_.count(b) > 0; };
    const auto axis = [&](SDL_GameControllerAxis a) {
        auto found = axes_.find(a);
        return found == axes_.end() ? 0.0f : found->second;
    };
    DriveInput in;
    float steer = 0.0f, throttle = 0.0f;
    if (held(DriveAction::Left) || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) steer -= 1.0f;
    if (held(DriveAction::Right) || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) steer += 1.0f;
    if (held(DriveAction::Drive) || button(SDL_CONTROLLER_BUTTON_A)) throttle += 1.0f;
    if (button(SDL_CONTROLLER_BUTTON_X)) throttle -= 1.0f;
    steer += axis(SDL_CONTROLLER_AXIS_LEFTX);
    // Triggers rest at 0 and read 0..1.
    throttle +=
        std::max(0.0f, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) - std::max(0.0f, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    in.steer = std::clamp(steer, -1.0f, 1.0f);
    in.throttle = std::clamp(throttle, -1.0f, 1.0f);
    in.brake = held(DriveAction::Brake) || button(SDL_CONTROLLER_BUTTON_B);
    return in;
}

// Reading clears the latch, so two presses between two calls count as one.
bool DriveControls::takePause() { return std::exchange(pause_, false); }
bool DriveControls::takeAnswer() { return std::exchange(answer_, false); }
bool DriveControls::takeMap() { return std::exchange(map_, false); }

// The release of a key may go to another window and never arrive here, which would leave it held.
// Requests not yet taken are dropped as well.
void DriveControls::releaseAll() {
    keys_.clear();
    axes_.clear();
    buttons_.clear();
    pause_ = answer_ = map_ = false;
}

std::string DriveControls::padName() const {
    // The map is ordered by instance id, so the first entry is the lowest id still connected. SDL
    // may have no name for it, hence the fallback.
    if (pads_.empty()) return {};
    const char* name = SDL_GameControllerName(pads_.begin()->second);
    return name ? name : "game controller";
}

}  // namespace jc
