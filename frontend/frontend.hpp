#pragma once
// The frontend's public header: the window the game is played in. It draws the engine's
// graphics and UI models, feeds fingers and the mouse to the UI and keys and controllers to the
// on-screen controls (InputControls, as the keyboard source), plays the audio model, and can
// record, replay and photograph a session. The engine and the game know nothing of it.
#include "frontend/input/drive_controls.hpp"
#include "frontend/input/pointer_target.hpp"
#include "frontend/ui/ui_renderer.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jc {

class Engine;

// Something drawn over the game that is not in the scene (the publisher's ad screens and
// toasts on desktop). It may add pointer targets with `onClick` for its own buttons.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Called every frame after the UI, in window pixels.
    virtual void draw(UiRenderer& ui, glm::ivec2 drawable, float uiScale, std::vector<PointerTarget>& targets) = 0;
    // A full-screen layer is up: the keys and controller stop driving the game under it.
    virtual bool blocksInput() const { return false; }
    // The player asked the overlay to close the game.
    virtual bool wantsQuit() const { return false; }
    // A full-screen ad is up: the game stands still under it, as a phone's app is paused under
    // a full-screen ad. The window steps no game frame, only draws and advances the overlay.
    virtual bool freezesGame() const { return false; }
    // One frame of real time while the game stands still.
    virtual void advance(float realSeconds) { (void)realSeconds; }
    // The Back key (Esc): closes the overlay's own dialog on top, or swallows the key while a
    // full-screen layer is up; false when the overlay leaves the key to the game.
    virtual bool back() { return false; }
    // Where a player who has looked at the full-screen ad long enough taps now to close it, in
    // window pixels (a video once it has played to the end); nothing while no ad is up or it is
    // too early. The autoplayer taps there.
    virtual std::optional<glm::vec2> adCloseTap() const { return std::nullopt; }
};

struct WindowOptions {
    std::string title = "Jingle Cart";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // Stop after this many frames; 0 plays until the window closes.
    long frames = 0;
    // Every frame lasts this long instead of the real time it took (replays, screenshots).
    std::optional<float> fixedDt;
    // With fixedDt, only every Nth frame is drawn and shown (and the first, the last and every
    // one a screenshot is taken of); the others are played exactly the same, their interface
    // laid out so that taps find what is there, only not drawn. Tests and replays run sooner so.
    int drawEvery = 1;
    // Write a PNG of the last frame (with `frames`; alone, of the first frame).
    std::filesystem::path screenshot;
    // Play back timed inputs from a file; record this session's inputs to a file.
    std::filesystem::path replay;
    std::filesystem::path record;
    // Write, once the run ends, when each frame was shown (right after its buffer swap): one
    // line a frame, `FRAME SECONDS SCENE`, the seconds on the system's monotonic clock, so a
    // program that started the game can tell how long each frame kept the player waiting.
    std::filesystem::path frameTimes;
    // The face labels are written with; empty: the game's own face where this build finds it.
    FontFace font;
    // The app goes to the background, or its window is minimised, hidden or loses the focus:
    // pause a running level (the window then commits the save).
    std::function<void()> onPause;
    // Esc, a controller's Start or a phone's Back key, when the overlay leaves it to the game:
    // toggles the level's pause, closes the page or dialog on top. Unset: onPause.
    std::function<void()> onBack;
    Overlay* overlay = nullptr;
    // The game plays itself (--autoplay): the window closes full-screen ads as a player does,
    // with a tap on the ad's close button once the overlay says a player would.
    bool autoplay = false;
};

// Opens the window and runs the engine's frames in it until it closes (or `frames` are done).
// Returns 0, or 1 when no window or GL context can be had, 2 for an unreadable replay file.
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace jc
