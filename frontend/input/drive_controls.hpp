#pragma once

#include <SDL_events.h>

#include <map>
#include <set>
#include <string>

typedef struct _SDL_GameController SDL_GameController;

namespace jc {

class PlayerSettings;

// What the keys and a game controller ask of the cart this frame.
struct DriveInput {
    float steer = 0.0f;     // -1 full left .. 1 full right
    float throttle = 0.0f;  // -1 full reverse .. 1 full ahead
    bool brake = false;
    friend bool operator==(const DriveInput&, const DriveInput&) = default;
};

// Keyboard and game controllers. The keys are the player's (PlayerSettings: by default arrows
// or WASD steer and drive, Down, S or Space brake, Esc or P pause, Y answers the call, M opens
// the map); Esc and a phone's Back key always count as the back key. Game controllers go
// through SDL's controller API: the left stick or the d-pad steers, the right trigger or A
// drives, the left trigger or X reverses, B brakes, Start pauses, Y answers and Back opens the
// map. Controllers can come and go while the game runs.
class DriveControls {
public:
    DriveControls() = default;
    ~DriveControls();
    DriveControls(const DriveControls&) = delete;
    DriveControls& operator=(const DriveControls&) = delete;

    // The keys to go by; without, the default keys.
    void useSettings(const PlayerSettings* settings) { settings_ = settings; }
    // Takes a keyboard or controller event; false for any other.
    bool handle(const SDL_Event& event);
    DriveInput current() const;
    // True once for each press of a pause key, a phone's Back key or Start: the game's back key.
    bool takePause();
    // True once for each press of the answer key or Y, of the map key or Back.
    bool takeAnswer();
    bool takeMap();
    // Forgets held keys and sticks (focus lost, background).
    void releaseAll();
    // The name of the first controller plugged in, empty while there is none.
    std::string padName() const;

private:
    bool actionHeld(int action) const;
    void keyDown(const SDL_KeyboardEvent& key);
    void padAdded(int deviceIndex);
    void padRemoved(int instanceId);
    void padButtonDown(int button);
    std::set<int> keys_;
    std::map<int, SDL_GameController*> pads_;
    std::map<int, float> axes_;
    std::set<int> buttons_;
    bool pause_ = false;
    bool answer_ = false;
    bool map_ = false;
    const PlayerSettings* settings_ = nullptr;
};

}  // namespace jc
