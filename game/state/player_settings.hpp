#pragma once
// The player's own choices, kept apart from the progress save in "settings.txt" in the data
// folder: music and effects volumes, the keys that drive the cart, steering sensitivity, the
// left-handed layout, the auto-accelerate assist, the camera distance, the interface size,
// ghosts on or off and the graphics quality. One per engine (an engine extension), read once at
// start (`open`) and written whole, atomically, whenever the player changes a setting.
//
// Keys are named by their USB keyboard usage codes (the numbers SDL calls scancodes), so the
// game and its file do not depend on the window layer.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace jc {

class Engine;

// What the keyboard can do in a level. Each has up to kKeysPerAction keys.
enum class DriveAction { Drive, Brake, Left, Right, Pause, Answer, Map };
inline constexpr int kDriveActions = 7;
inline constexpr int kKeysPerAction = 3;

// The settings with a range of whole numbers: what the page steps through and the file holds.
enum class Setting {
    MusicVolume,     // 0..100 percent
    EffectsVolume,   // 0..100 percent
    Steering,        // 50..150 percent of the steering's reach
    LeftHanded,      // 0 pedals on the right, 1 on the left (steering swaps to the right)
    AutoAccelerate,  // 1: the cart drives ahead unless braking
    CameraDistance,  // 0 near, 1 default, 2 far
    InterfaceSize,   // 0 small, 1 normal, 2 large
    Ghosts,          // 1: the ghost of the best run drives beside the cart
    Quality,         // shadows and falling snow: 0 automatic, 1 high, 2 low
};
inline constexpr int kSettings = 9;

struct SettingRange {
    std::string_view key;  // its name in the file
    int min, max, step, fallback;
};
// The range of each setting, in the order of Setting.
const SettingRange& rangeOf(Setting s);

class PlayerSettings {
public:
    using Keys = std::array<int, kKeysPerAction>;  // usage codes, 0 for an empty slot

    PlayerSettings();

    // Reads `file` (the settings file of the data folder). A missing file gives the defaults;
    // a bad one gives the defaults with a log line and stays as it is until the player changes
    // a setting. With `writable` false (a second game on the folder) nothing is ever written.
    void open(const std::filesystem::path& file, bool writable, const std::function<void(const std::string&)>& log);
    const std::filesystem::path& file() const { return file_; }

    int get(Setting s) const { return values_[static_cast<int>(s)]; }
    bool on(Setting s) const { return get(s) != 0; }
    // Sets a value (clamped to its range and step) and writes the file; false when unchanged.
    bool set(Setting s, int value);
    // Sets a value for this run only, as a command-line flag does: the file keeps the player's.
    void setForThisRun(Setting s, int value);
    // One step up or down (a switch of two values turns over; a choice of three wraps around).
    void stepUp(Setting s);
    void stepDown(Setting s);

    const Keys& keys(DriveAction a) const { return keys_[static_cast<int>(a)]; }
    // The action a key drives, if any.
    bool actionOf(int key, DriveAction& out) const;
    // Waits for the next key pressed to become `a`'s only key (`offerKey`).
    void startBinding(DriveAction a);
    void cancelBinding();
    bool waitingForKey() const { return binding_ >= 0; }
    DriveAction bindingAction() const { return static_cast<DriveAction>(binding_); }
    // The key pressed while waiting: bound, or refused when another action has it (the note
    // says which). Esc cancels. Returns true when the key was taken by the binding.
    bool offerKey(int key);
    // Every key back to its default.
    void resetKeys();
    // What the page says under the keys: the last binding, refusal or reset.
    struct KeyNote {
        enum class Kind { None, Bound, Refused, Reset } kind = Kind::None;
        int key = 0;                              // the key bound or refused
        DriveAction action = DriveAction::Drive;  // the action it was bound to, or that holds it
    };
    const KeyNote& note() const { return note_; }

    // Grows by one with every change, so a page knows when to show the values again.
    int version() const { return version_; }
    // Why the last write failed, empty when it did not.
    const std::string& writeProblem() const { return writeProblem_; }

    // The file's text for the values now held.
    std::string encode() const;
    // Takes the values of a settings file's text; false with the reason (and nothing taken).
    bool decode(std::string_view text, std::string& error);

    // The multipliers the settings stand for.
    float musicVolume() const { return static_cast<float>(get(Setting::MusicVolume)) / 100.0f; }
    float effectsVolume() const { return static_cast<float>(get(Setting::EffectsVolume)) / 100.0f; }
    float steeringScale() const { return static_cast<float>(get(Setting::Steering)) / 100.0f; }
    float cameraDistanceScale() const;
    float interfaceScale() const;

    // The engine's settings (made with the defaults on first use).
    static PlayerSettings& of(Engine& engine);
    // Puts the volumes and the driving assists into the engine's audio and controls.
    void apply(Engine& engine) const;

    static const Keys& defaultKeys(DriveAction a);

private:
    void changed();
    void write();

    std::array<int, kSettings> values_{};
    std::array<Keys, kDriveActions> keys_{};
    Engine* engine_ = nullptr;  // the engine whose extension these are, once `of` has been asked
    std::filesystem::path file_;
    bool writable_ = false;
    int binding_ = -1;
    int version_ = 0;
    KeyNote note_;
    std::string writeProblem_;
    std::function<void(const std::string&)> log_;
};

}  // namespace jc
