/*
 * Shows the player's settings and turns button presses into changes of them. Lower, Raise, Bind
 * and ResetKeys act on PlayerSettings and do not redraw anything themselves. A change raises the
 * settings' version; Update compares it with the version last drawn and calls show, which rewrites
 * the texts together. The values live in PlayerSettings alone, and the page remembers just the
 * version and gamepad name it drew.
 */
#include "game/menu/settings_page.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/ghost_switch.hpp"
#include "game/state/key_names.hpp"
#include "game/state/player_settings.hpp"
#include "platform/input/input_controls.hpp"

namespace jc {

JC_METHODS(SettingsPage, JC_METHOD(SettingsPage, Lower), JC_METHOD(SettingsPage, Raise), JC_METHOD(SettingsPage, Bind),
           JC_METHOD(SettingsPage, ResetKeys), JC_METHOD(SettingsPage, Back))

namespace {

// Guards the casts to Setting, whose number indexes arrays of kSettings entries: 0 to 8 pass, -1
// and 9 do not.
bool validSetting(int s) { return s >= 0 && s < kSettings; }

std::string shown(std::string_view english) { return std::string(GameTexts::shown(english)); }

// A key's name in the build's language: a letter stays a letter.
std::string keyLabel(int key) {
    // Names with a variable part are split so that the text list can hold one pattern for many
    // keys: "KEYPAD 4" is looked up as "KEYPAD {}" with "4" filled in.
    const std::string name = keyName(key);
    for (std::string_view pattern : {std::string_view("KEYPAD "), std::string_view("KEY ")})
        if (name.starts_with(pattern))
            return GameTexts::shown(std::string(pattern) + "{}", name.substr(pattern.size()));
    return shown(name);
}

}  // namespace

std::string settingValueText(int setting, int value) {
    switch (static_cast<Setting>(setting)) {
        case Setting::MusicVolume:
        case Setting::EffectsVolume:
        case Setting::Steering:
            return std::to_string(value) + " %";
        case Setting::LeftHanded:
        case Setting::AutoAccelerate:
        case Setting::Ghosts:
            return value ? "ON" : "OFF";
        case Setting::CameraDistance:
            return value == 0 ? "NEAR" : value == 1 ? "DEFAULT" : "FAR";
        case Setting::InterfaceSize:
            return value == 0 ? "SMALL" : value == 1 ? "NORMAL" : "LARGE";
        case Setting::Quality:
            return value == 0 ? "AUTOMATIC" : value == 1 ? "HIGH" : "LOW";
    }
    return std::to_string(value);
}

void SettingsPage::Lower(int setting) {
    if (!validSetting(setting)) return;
    // A volume at 0 stays there, since -10 is clamped back to 0, while a switch or choice wraps:
    // quality 0 steps down to 2.
    PlayerSettings::of(engine()).stepDown(static_cast<Setting>(setting));
    switched();
}

void SettingsPage::Raise(int setting) {
    if (!validSetting(setting)) return;
    PlayerSettings::of(engine()).stepUp(static_cast<Setting>(setting));
    switched();
}

void SettingsPage::switched() {
    // The ghosts' switch follows the page from the next frame, a level under way included.
    GhostSwitch::set(PlayerSettings::of(engine()).on(Setting::Ghosts));
}

// The key arrives later through offerKey and replaces all of the action's keys: giving Brake a
// free key drops its default DOWN, S and SPACE.
void SettingsPage::Bind(int action) {
    if (action >= 0 && action < kDriveActions)
        PlayerSettings::of(engine()).startBinding(static_cast<DriveAction>(action));
}

void SettingsPage::ResetKeys() { PlayerSettings::of(engine()).resetKeys(); }

void SettingsPage::Back() {
    // Ends the wait before the page hides, so that a key pressed afterwards is not taken as a new
    // binding. Without a ReturnTo the page just closes.
    PlayerSettings::of(engine()).cancelBinding();
    if (ReturnTo) ReturnTo->setActive(true);
    gameObject().setActive(false);
}

void SettingsPage::OnEnable() { show(); }

void SettingsPage::Update() {
    const PlayerSettings& settings = PlayerSettings::of(engine());
    // Plugging in a gamepad does not raise the settings' version, so its name is compared
    // separately.
    if (settings.version() != shownVersion_ || engine().extension<InputControls>().gamepadName() != shownPad_) show();
}

// Covers a page hidden by another route than Back; with no binding waiting, cancelBinding changes
// nothing.
void SettingsPage::OnDisable() { PlayerSettings::of(engine()).cancelBinding(); }

void SettingsPage::show() {
    const PlayerSettings& settings = PlayerSettings::of(engine());
    shownVersion_ = settings.version();
    for (int i = 0; i < kSettings && i < static_cast<int>(Values.size()); ++i)
        if (Values[i]) Values[i]->text = shown(settingValueText(i, settings.get(static_cast<Setting>(i))));
    for (int a = 0; a < kDriveActions && a < static_cast<int>(Keys.size()); ++a) {
        if (!Keys[a]) continue;
        const auto action = static_cast<DriveAction>(a);
        std::string text;
        if (settings.waitingForKey() && settings.bindingAction() == action) {
            text = shown("PRESS A KEY");
        } else {
            // Empty slots hold 0 and are skipped, so Drive's default keys 82, 26, 0 give "UP / W"
            // in English.
            for (int key : settings.keys(action)) {
                if (key == 0) continue;
                if (!text.empty()) text += " / ";
                text += keyLabel(key);
            }
        }
        Keys[a]->text = text;
    }
    if (Note) {
        const PlayerSettings::KeyNote& note = settings.note();
        using Kind = PlayerSettings::KeyNote::Kind;
        // bindingAction is meaningful only during a wait: otherwise it is a cast of -1, which
        // actionName would use as an index.
        if (settings.waitingForKey())
            Note->text =
                GameTexts::shown("Press the key for {}. Esc cancels.", shown(actionName(settings.bindingAction())));
        else if (note.kind == Kind::Refused)
            Note->text =
                keyLabel(note.key) + " " + GameTexts::shown("is already used for {}", shown(actionName(note.action)));
        else if (note.kind == Kind::Bound)
            Note->text = GameTexts::shown("{} set", shown(actionName(note.action)));
        else if (note.kind == Kind::Reset)
            Note->text = shown("Keys back to their defaults");
        else
            Note->text.clear();
    }
    shownPad_ = engine().extension<InputControls>().gamepadName();
    if (Gamepad)
        Gamepad->text = shownPad_.empty() ? shown("No gamepad plugged in") : GameTexts::shown("Gamepad: {}", shownPad_);
}

}  // namespace jc
