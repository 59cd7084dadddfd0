#pragma once
// The settings page as a panel of a canvas, for the main menu and for a level's pause panel.
#include "engine/engine.hpp"

namespace jc::scenes {

// Builds the hidden panel "SettingsPanel" on `canvas`; its BACK shows `returnTo` again. Returns
// the panel, for the button that opens it.
GameObject& buildSettingsPanel(GameObject& canvas, const Ref<GameObject>& returnTo);

// A SETTINGS button on `parent` that opens `settings` in place of `hide`.
Button& addSettingsButton(GameObject& parent, GameObject& settings, GameObject& hide, glm::vec2 anchor, glm::vec2 pos,
                          glm::vec2 size);

}  // namespace jc::scenes
