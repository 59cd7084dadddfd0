#pragma once

#include <SDL_events.h>

#include <map>
#include <set>

typedef struct _SDL_GameController SDL_GameController;

namespace jc {

// What the keys and a game controller ask of the cart this frame.
struct DriveInput {
    float steer = 0.0f;     // -1 full left .. 1 full right
    float throttle = 0.0f;  // -1 full reverse .. 1 full ahead
    bool brake = false;
    friend bool operator==(const DriveInput&, const DriveInput&) = default;
};

// Keyboard (arrows or WASD steer and drive, space brakes, Esc pauses) and game controllers
// through SDL's controller API (left stick steers, right trigger or A drives, left trigger or
// X reverses, B brakes, Start pauses). Controllers can come and go while the game runs.
class DriveControls {
public:
    DriveControls() = default;
    ~DriveControls();
    DriveControls(const DriveControls&) = delete;
    DriveControls& operator=(const DriveControls&) = delete;

    // Takes a keyboard or controller event; false for any other.
    bool handle(const SDL_Event& event);
    DriveInput current() const;
    // True once for each press of Esc, a phone's Back key or Start: the game's back key.
    bool takePause();
    // Forgets held keys and sticks (focus lost, background).
    void releaseAll();

private:
    std::set<int> keys_;
    std::map<int, SDL_GameController*> pads_;
    std::map<int, float> axes_;
    std::set<int> buttons_;
    bool pause_ = false;
};

}  // namespace jc
