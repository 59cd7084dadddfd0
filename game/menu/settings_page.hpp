#pragma once
// The settings page, opened from the main menu and from a level's pause panel: each row's
// buttons step a setting of PlayerSettings (which writes the settings file at once), the key
// rows wait for the key the player presses next, and Back returns to the panel it was opened
// from. The page shows the values again whenever they change, wherever the change came from.
//
// Hooks: OnEnable shows the values; Update shows them again after a change; OnDisable stops a
// key binding still waiting.
#include "engine/engine.hpp"

namespace jc {

class SettingsPage final : public Behaviour {
    JC_COMPONENT(SettingsPage)
public:
    Array<Ref<Text>> Values;   // the value of each setting, in the order of Setting
    Array<Ref<Text>> Keys;     // the keys of each driving action, in the order of DriveAction
    Ref<Text> Note;            // under the keys: waiting, refused, bound, reset
    Ref<Text> Gamepad;         // the game controller plugged in, or none
    Ref<GameObject> ReturnTo;  // the panel Back shows again

    void Lower(int setting);
    void Raise(int setting);
    void Bind(int action);
    void ResetKeys();
    void Back();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void show();
    // Hands the settings other parts of the game keep switches of to them.
    void switched();
    int shownVersion_ = -1;
    std::string shownPad_;
};

// What a setting's value reads as on the page ("80 %", "ON", "NEAR"), in English.
std::string settingValueText(int setting, int value);

}  // namespace jc
