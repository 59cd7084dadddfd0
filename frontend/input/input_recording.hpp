#pragma once

#include "frontend/input/drive_controls.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

// One timed input of a played session.
struct InputEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        Drive,
        Pause,
        Background,
        Press,
        Release,
        Axis,
        Screenshot,
        Back,
        ContextLost,
        Key,        // a key goes down (value 1) or up (0); text: its name
        PadButton,  // a game controller's button goes down (value 1) or up (0); text: its name
        PadAxis,    // a game controller's stick or trigger moves to value; text: its name
    };
    long frame = 0;
    Kind kind = Kind::Down;
    int pointer = 0;
    glm::vec2 at{0.0f};  // fraction of the window from the top-left, so a replay fits any size
    DriveInput drive;
    std::string text;      // press/release: the object's path; axis: the controller; screenshot: the file;
                           // key, pad: the key's, button's or axis's name
    std::string axisName;  // axis: which axis of the controller
    float value = 0.0f;    // axis: its value, -1..1
};

// The inputs of a session by frame, written while playing (--record) and fed back in the same
// frames (--replay); with a fixed frame time a replay plays the session again exactly.
// The file is text, one event a line: "FRAME down|move|up POINTER X Y", "FRAME drive STEER
// THROTTLE BRAKE", "FRAME pause", "FRAME background", "FRAME back" (the phone's Back key),
// "FRAME contextlost" (the GL context is lost and made afresh, as a phone may do to an app
// coming back from the background), "FRAME press PATH" (taps the button, or
// holds the pedal, at that object path, e.g. Canvas/CallPanel/Card/Answer), "FRAME release PATH"
// (lets the pedal go), "FRAME axis CONTROLLER AXIS VALUE" (HControls Vertical 1), "FRAME
// screenshot FILE" (a PNG of that frame), "FRAME key down|up NAME" (a key by SDL's name for it:
// Up, Return, W), "FRAME pad down|up BUTTON" and "FRAME pad axis AXIS VALUE" (a game controller,
// by SDL's names: a, dpup, start; leftx, righttrigger; played on a virtual controller); '#'
// starts a comment.
class InputRecording {
public:
    // A script is a text file of at most this size, with lines of at most this length.
    static constexpr size_t kMaxFileBytes = 64u << 20;
    static constexpr size_t kMaxLineBytes = 4096;
    // The last frame an event may have: about 190 days at 60 frames a second.
    static constexpr long kMaxFrame = 1'000'000'000;
    // The memory a script's inputs may take once read (about a million inputs: hours of play),
    // and the screenshots one script may take, so that a script cannot fill memory or disk.
    static constexpr size_t kMaxHeldBytes = 128u << 20;
    static constexpr size_t kMaxScreenshots = 100;

    // Reads a script; nothing, with the file and line at fault, when it cannot be read. A folder,
    // a device or a file beyond the limits above (size, line length, memory, screenshots) is
    // refused.
    static std::optional<InputRecording> load(const std::filesystem::path& path, std::string* error);
    // Reads a script's text; `name` stands for the file in messages.
    static std::optional<InputRecording> parse(std::string_view text, const std::string& name, std::string* error);
    // Settles where the script's screenshots go: a relative name is beside the replay file, and
    // a screenshot may only go into the replay's folder or the folder of the `--screenshot` file
    // (`screenshotFlag`, may be empty). False, with the line's file named, for one that may not.
    bool placeScreenshots(const std::filesystem::path& replayFile, const std::filesystem::path& screenshotFlag,
                          std::string* error);
    // Writes the script (to a fresh temporary file first, then renamed over the old one).
    bool save(const std::filesystem::path& path, std::string* error) const;
    void add(const InputEvent& event) { events_.push_back(event); }
    // The events of one frame, in the order they happened; frames are visited in order.
    std::vector<InputEvent> takeFrame(long frame);
    const std::vector<InputEvent>& events() const { return events_; }
    // The frame after the last event.
    long length() const { return events_.empty() ? 0 : events_.back().frame + 1; }

private:
    std::vector<InputEvent> events_;
    size_t cursor_ = 0;
};

}  // namespace jc
