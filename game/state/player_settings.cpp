#include "game/state/player_settings.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/graphics_quality.hpp"
#include "engine/store/file_io.hpp"
#include "engine/store/save_format.hpp"
#include "platform/input/input_controls.hpp"

#include <algorithm>

namespace jc {
namespace {

// The settings file is the save file's format (key=value lines and a CRC-32) under its own first line.
constexpr std::string_view kHeader = "jinglecart-settings 1";
constexpr std::string_view kComment =
    "Jingle Cart settings: one key=value per line. The last line is a CRC-32 of all above it.";
// Far more than a settings file holds; a larger one is not ours.
constexpr std::size_t kMaxBytes = 64u << 10;

constexpr std::array<SettingRange, kSettings> kRanges{{
    {"musicVolume", 0, 100, 10, 100},
    {"effectsVolume", 0, 100, 10, 100},
    {"steering", 50, 150, 10, 100},
    {"leftHanded", 0, 1, 1, 0},
    {"autoAccelerate", 0, 1, 1, 0},
    {"cameraDistance", 0, 2, 1, 1},
    {"interfaceSize", 0, 2, 1, 1},
    {"ghosts", 0, 1, 1, 1},
    {"quality", 0, 2, 1, 0},
}};

constexpr std::array<std::string_view, kDriveActions> kActionKeys{"drive", "brake",  "left", "right",
                                                                  "pause", "answer", "map"};

// Up, W; Down, S, Space; Left, A; Right, D; Esc, P; Y (yes) answers the call; M opens the map.
const std::array<PlayerSettings::Keys, kDriveActions> kDefaultKeys{{
    {82, 26, 0},
    {81, 22, 44},
    {80, 4, 0},
    {79, 7, 0},
    {41, 19, 0},
    {28, 0, 0},
    {16, 0, 0},
}};

// The highest usage code a key can have (SDL's scancodes stop below 512).
constexpr int kLastKey = 511;
constexpr int kEscape = 41;  // Esc always cancels a binding

int fit(const SettingRange& r, int value) {
    value = std::clamp(value, r.min, r.max);
    return r.min + (value - r.min) / r.step * r.step;
}

std::string keyEntry(int action, int slot) {
    return "key." + std::string(kActionKeys[static_cast<size_t>(action)]) + "." + std::to_string(slot + 1);
}

}  // namespace

const SettingRange& rangeOf(Setting s) { return kRanges[static_cast<size_t>(s)]; }

const PlayerSettings::Keys& PlayerSettings::defaultKeys(DriveAction a) { return kDefaultKeys[static_cast<size_t>(a)]; }

PlayerSettings::PlayerSettings() {
    for (int i = 0; i < kSettings; ++i) values_[static_cast<size_t>(i)] = kRanges[static_cast<size_t>(i)].fallback;
    keys_ = kDefaultKeys;
}

PlayerSettings& PlayerSettings::of(Engine& engine) {
    PlayerSettings& settings = engine.extension<PlayerSettings>();
    if (!settings.engine_) {
        settings.engine_ = &engine;
        settings.apply(engine);
    }
    return settings;
}

void PlayerSettings::open(const std::filesystem::path& file, bool writable,
                          const std::function<void(const std::string&)>& log) {
    file_ = file;
    writable_ = writable;
    log_ = log;
    if (writable_) files::removeStaleTemps(file_);
    const files::ReadResult read = files::readRegularFile(file_, kMaxBytes);
    if (read.kind == files::ReadResult::Kind::Missing) return;
    std::string error = read.error;
    if (read.kind == files::ReadResult::Kind::Read && decode(read.bytes, error)) return;
    // The file is left as it is: the player's next change writes a good one over it.
    if (log_)
        log_("the settings file " + file_.string() + " cannot be used (" + error +
             "); the game plays with the default settings and keeps the file until a setting is changed");
}

std::string PlayerSettings::encode() const {
    save_format::Values values;
    for (int i = 0; i < kSettings; ++i)
        values.emplace(std::string(kRanges[static_cast<size_t>(i)].key), values_[static_cast<size_t>(i)]);
    for (int a = 0; a < kDriveActions; ++a)
        for (int k = 0; k < kKeysPerAction; ++k)
            values.emplace(keyEntry(a, k), keys_[static_cast<size_t>(a)][static_cast<size_t>(k)]);
    return save_format::encode(values, kHeader, kComment);
}

bool PlayerSettings::decode(std::string_view text, std::string& error) {
    const save_format::Decoded d = save_format::decode(text, kHeader);
    if (!d.ok()) {
        error = d.error;
        return false;
    }
    // Every value must be one of ours and in range: a file that says otherwise was not written
    // by this game, and none of it is taken.
    std::array<int, kSettings> values = values_;
    std::array<Keys, kDriveActions> keys = keys_;
    for (const auto& [key, value] : d.values) {
        bool known = false;
        for (int i = 0; i < kSettings && !known; ++i) {
            const SettingRange& r = kRanges[static_cast<size_t>(i)];
            if (key != r.key) continue;
            known = true;
            if (value < r.min || value > r.max) {
                error =
                    "the value of \"" + key + "\" is outside " + std::to_string(r.min) + " to " + std::to_string(r.max);
                return false;
            }
            values[static_cast<size_t>(i)] = fit(r, value);
        }
        for (int a = 0; a < kDriveActions && !known; ++a)
            for (int k = 0; k < kKeysPerAction && !known; ++k) {
                if (key != keyEntry(a, k)) continue;
                known = true;
                if (value < 0 || value > kLastKey) {
                    error = "\"" + key + "\" names no key";
                    return false;
                }
                keys[static_cast<size_t>(a)][static_cast<size_t>(k)] = value;
            }
        if (!known) {
            error = "it holds \"" + key + "\", which is no setting of this game";
            return false;
        }
    }
    // One key drives one action: a file binding a key twice is not one the page could write.
    int seen[kLastKey + 1] = {};
    for (const Keys& bound : keys)
        for (int key : bound)
            if (key != 0 && ++seen[key] > 1) {
                error = "the key " + std::to_string(key) + " is bound twice";
                return false;
            }
    values_ = values;
    keys_ = keys;
    changed();
    return true;
}

bool PlayerSettings::set(Setting s, int value) {
    const int fitted = fit(rangeOf(s), value);
    int& slot = values_[static_cast<size_t>(s)];
    if (slot == fitted) return false;
    slot = fitted;
    changed();
    write();
    return true;
}

void PlayerSettings::setForThisRun(Setting s, int value) {
    values_[static_cast<size_t>(s)] = fit(rangeOf(s), value);
    changed();
}

void PlayerSettings::stepUp(Setting s) {
    const SettingRange& r = rangeOf(s);
    const int now = get(s);
    // Switches and choices go round; volumes and the steering stop at their ends.
    if (r.step == 1 && now == r.max)
        set(s, r.min);
    else
        set(s, now + r.step);
}

void PlayerSettings::stepDown(Setting s) {
    const SettingRange& r = rangeOf(s);
    const int now = get(s);
    if (r.step == 1 && now == r.min)
        set(s, r.max);
    else
        set(s, now - r.step);
}

bool PlayerSettings::actionOf(int key, DriveAction& out) const {
    if (key == 0) return false;
    for (int a = 0; a < kDriveActions; ++a)
        for (int k : keys_[static_cast<size_t>(a)])
            if (k == key) {
                out = static_cast<DriveAction>(a);
                return true;
            }
    return false;
}

void PlayerSettings::startBinding(DriveAction a) {
    binding_ = static_cast<int>(a);
    note_ = {};
    changed();
}

void PlayerSettings::cancelBinding() {
    if (binding_ < 0) return;
    binding_ = -1;
    changed();
}

bool PlayerSettings::offerKey(int key) {
    if (binding_ < 0) return false;
    if (key == kEscape) {
        cancelBinding();
        return true;
    }
    if (key <= 0 || key > kLastKey) return false;
    const auto action = static_cast<DriveAction>(binding_);
    binding_ = -1;
    DriveAction other{};
    if (actionOf(key, other) && other != action) {
        note_ = KeyNote{KeyNote::Kind::Refused, key, other};
        changed();
        return true;
    }
    keys_[static_cast<size_t>(action)] = Keys{key, 0, 0};
    note_ = KeyNote{KeyNote::Kind::Bound, key, action};
    changed();
    write();
    return true;
}

void PlayerSettings::resetKeys() {
    binding_ = -1;
    note_ = KeyNote{KeyNote::Kind::Reset, 0, DriveAction::Drive};
    if (keys_ == kDefaultKeys) {
        changed();
        return;
    }
    keys_ = kDefaultKeys;
    changed();
    write();
}

float PlayerSettings::cameraDistanceScale() const {
    constexpr float kScales[] = {0.7f, 1.0f, 1.4f};
    return kScales[get(Setting::CameraDistance)];
}

float PlayerSettings::interfaceScale() const {
    constexpr float kScales[] = {0.85f, 1.0f, 1.15f};
    return kScales[get(Setting::InterfaceSize)];
}

void PlayerSettings::apply(Engine& engine) const {
    AudioState& audio = engine.audio();
    audio.musicVolume = musicVolume();
    audio.effectsVolume = effectsVolume();
    InputControls& controls = engine.extension<InputControls>();
    controls.setSteeringScale(steeringScale());
    controls.setAutoAccelerate(on(Setting::AutoAccelerate));
    // The setting's three values are the quality choices, in their order: automatic, high, low.
    // Set only when it changes, so that another setting's change leaves what Auto chose.
    const auto quality = static_cast<QualityChoice>(get(Setting::Quality));
    if (graphicsQuality(engine).choice() != quality) graphicsQuality(engine).setChoice(quality);
}

void PlayerSettings::changed() {
    ++version_;
    if (engine_) apply(*engine_);
}

void PlayerSettings::write() {
    if (!writable_ || file_.empty()) return;
    writeProblem_ = files::replaceAtomically(file_, encode());
    if (!writeProblem_.empty() && log_) log_("the settings could not be saved: " + writeProblem_);
}

}  // namespace jc
