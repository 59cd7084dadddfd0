#pragma once

#include "frontend/audio/audio_output.hpp"
#include "frontend/audio/audio_player.hpp"
#include "frontend/drawing_kit.hpp"
#include "frontend/frontend.hpp"
#include "frontend/gl/gl_window.hpp"
#include "frontend/gl/screenshot.hpp"
#include "frontend/input/drive_controls.hpp"
#include "frontend/input/focus_ring.hpp"
#include "frontend/input/input_recording.hpp"
#include "frontend/input/pointer_router.hpp"

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace jc {

// One run of the game in a window: everything runWindowed sets up, and its frame loop.
//
// A frame: poll the window's events (or take the replayed ones) → route presses to the UI and
// keys to the on-screen controls → Engine::step, whose draw phase collects the
// scene, draws the cameras, the canvases and the overlay, takes the screenshot on the last
// frame and shows the picture → play the audio model.
//
// While the overlay shows a full-screen ad the game stands still: the frame only advances the
// overlay and draws; no game frame is stepped, so game time, real game time and the level clock
// do not move. Held pedals and keys are let go when the ad comes up and the game goes quiet;
// after the ad the game goes on from where it stood.
class WindowSession {
public:
    WindowSession(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}
    ~WindowSession();
    // Reads the replay and opens window, renderer, font and sound: 0, or the exit code (1 no
    // window, 2 a bad replay file) with the reason in `error`.
    int open(std::string* error);
    // Runs until the window closes or the frames are done; the exit code. In the browser the
    // page runs the frames and this does not return.
    int run();

private:
    // One frame of the loop; false when the game is to stop.
    bool frame();
    // The window's events and the replay's inputs of this frame; false when the window closed.
    bool takeInput();
    // Hands the keys' and the replay's driving to the cart unless an ad freezes the game; whether
    // one does.
    bool steer();
    // The real time since the frame before, waiting out what is left of the shortest frame.
    float realFrameTime();
    // After a frame: false when the frames are done or the player or the game closed it.
    bool goesOn();
    // Saves, writes the recording; the exit code.
    int finish();
    void handle(const SDL_Event& event);
    // The window minimised, hidden, out of focus or back in sight.
    void windowEvent(const SDL_WindowEvent& event);
    // The left mouse button as pointer 0 (touches arrive as fingers, not as the mouse).
    void mouseEvent(const SDL_Event& event);
    void fingerEvent(const SDL_Event& event);
    // A key, played as a replay would play it, and recorded so.
    void keyEvent(const SDL_Event& event);
    // Keeps a game controller's button or axis in the recording.
    void recordPad(const SDL_Event& event);
    // An input, the window's or a replay's, played and kept in the recording.
    void apply(const InputEvent& event);
    // What the input does in the game.
    void perform(const InputEvent& event);
    // A replay's lost GL context: a new one is made and the graphics with it, or the game stops.
    void replaceContext();
    // A replayed press by object path: taps a button, or holds/releases a pedal.
    void pressByPath(const std::string& path, bool down);
    void draw();
    // Whether this frame is drawn and shown (see WindowOptions::drawEvery).
    bool drawsThisFrame(bool shooting, bool last) const;
    // Tells the graphics quality how long the frame before took (see QualityGovernor).
    void measureFrame(float seconds, bool frozen);
    // Writes a screenshot of the frame just drawn, and FILE.txt with the texts it shows.
    void shoot(const std::string& file, glm::ivec2 size, PngOverwrite overwrite);
    // Writes the shown frames' times to options_.frameTimes; false with the reason in `error`.
    bool writeFrameTimes(std::string* error) const;
    void goToBackground();
    // The GL context was lost (the new one is current): every texture, mesh and shader is made
    // again, and the frame goes on. False when that cannot be done.
    bool rebuildGraphics();
    // Starts readying the new kit's programs and models over the next frames.
    void prepareArt();
    // The window is left (background, minimised, hidden, out of focus): held input lets go, the
    // running level pauses and the save is committed.
    void pauseForAway();
    // Esc, Start or Back: the overlay's dialog, else the game's back key.
    void back();
    // A key or a game controller's event, the window's or a replay's: a key binding the settings
    // page waits for, the focus ring's moves and presses, or the driving keys.
    void keyOrPad(const SDL_Event& event);
    // The arrows, Enter, the d-pad and A move and press the focus; false when they drive instead.
    bool navigate(const SDL_Event& event);
    // The focus ring round the button in focus, over everything else drawn.
    void drawFocusRing();
    // A replay's game controller: a virtual one SDL reports like any other, attached on first use.
    void playPad(const InputEvent& event);
    bool attachVirtualPad();
    // Whether a controller event comes from the replay's virtual controller.
    bool fromVirtualPad(const SDL_Event& event) const;
    // Holds and lets go of the race and brake pedals and steers, as the keyboard source.
    void drive(const DriveInput& input);
    void releaseKeys();
    bool gameFrozen() const { return options_.overlay && options_.overlay->freezesGame(); }
    // The game goes still under a full-screen ad that has just opened (once per ad).
    void holdStill();
    // A frame under a full-screen ad: the overlay moves on, the game does not.
    void standStill(float realSeconds);
    // The autoplayer's tap on a full-screen ad's close button, once the overlay says a player
    // would close it: the finger goes down in one frame and up in the next.
    void closeAdAsAPlayer();
    glm::vec2 toPixels(glm::vec2 fraction) const;

    Engine& engine_;
    std::uint64_t measuredLoads_ = 0;
    WindowOptions options_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<DrawingKit> kit_;
    AudioOutput audio_;
    std::unique_ptr<AudioPlayer> sounds_;
    PointerRouter pointers_;
    DriveControls drive_;
    FocusRing focus_;
    SDL_Joystick* virtualPad_ = nullptr;
    int virtualPadId_ = -1;
    std::optional<InputRecording> replay_;
    InputRecording record_;
    // When each frame was shown, for --frame-times (kept only when asked for).
    struct ShownFrame {
        long frame;
        double seconds;
        std::string scene;
    };
    std::vector<ShownFrame> shownFrames_;
    Frame frame_;
    std::vector<PointerTarget> targets_;
    std::vector<std::string> pendingShots_;  // screenshots the replay asked for in this frame
    long frameIndex_ = 0;
    std::uint64_t previous_ = 0;  // performance counter at the start of the last frame
    bool quit_ = false;
    int exitCode_ = 0;         // set when the game cannot go on (the graphics cannot be made again)
    bool playerQuit_ = false;  // the game ended because the player closed it
    bool background_ = false;
    bool windowHidden_ = false;       // minimised or hidden until shown again
    bool frozen_ = false;             // the last frame stood still under an ad
    bool pauseWhenUnfrozen_ = false;  // the window was left while an ad was up
    bool adTapDown_ = false;          // the autoplayer's finger is on the ad's close button
    glm::vec2 adTapAt_{0.0f};
    bool drawSkipped_ = false;  // the last frame was played and laid out, not drawn
    bool warmingUp_ = true;     // the renderer's programs are still being readied
    bool preparing_ = false;    // the models are still being uploaded
    bool mouseDown_ = false;
    DriveInput lastDrive_;
    DriveInput keysDrive_;       // what the keys and controllers last asked for
    glm::vec2 stickKeys_{0.0f};  // the keys' last say on the walking stick
    bool racing_ = false;
    bool braking_ = false;
    std::string screenshotError_;
};

}  // namespace jc
