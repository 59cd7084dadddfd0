#include "game/level/back_key.hpp"

#include "engine/engine.hpp"
#include "game/level/level_controller.hpp"
#include "game/level/level_pause.hpp"
#include "game/state/scene_names.hpp"

#include <array>
#include <string_view>

namespace jc {
namespace {

// The buttons that close what they stand on, the main page's way out, and the walking round's
// way back to the menu.
constexpr std::array<std::string_view, 2> kClosers{"Back", "No"};
constexpr std::string_view kExit = "Exit";
constexpr std::string_view kRoundMenu = "Menu";

// The last (top-most drawn) pressable button under `object` whose name is `name`, or one of
// `names`.
template <class Match>
void lastButton(const GameObject& object, const Match& match, Button*& found) {
    if (!object.activeInHierarchy()) return;
    if (Button* b = object.getComponent<Button>(); b && b->canPress() && match(object.name)) found = b;
    for (const auto& child : object.children()) lastButton(*child, match, found);
}

template <class Match>
Button* topButton(const Match& match) {
    Button* found = nullptr;
    if (Scene* scene = Engine::current().activeScene())
        for (const auto& root : scene->roots()) lastButton(*root, match, found);
    return found;
}

// A level of the level scene or of the classic scene: pause it, or resume it from its pause
// panel. False when no level is on screen, or it stands on another card (complete, failed).
bool toggleLevelPause() {
    if (pauseRunningLevel()) return true;
    LevelController* level = LevelController::find();
    if (!level || !level->levelOnScreen() || !level->pausePanelShown()) return false;
    level->Resume();
    return true;
}

}  // namespace

bool pressBackKey() {
    if (!Engine::exists()) return false;
    if (toggleLevelPause()) return true;
    Button* target = topButton([](std::string_view name) {
        for (std::string_view closer : kClosers)
            if (name == closer) return true;
        return false;
    });
    if (!target) target = topButton([](std::string_view name) { return name == kExit; });
    // Santa's walking round has no Back button: its MENU button is the way out.
    const Scene* scene = Engine::current().activeScene();
    if (!target && scene && scene->name() == scenes::kWalkingRound)
        target = topButton([](std::string_view name) { return name == kRoundMenu; });
    return target && target->press();
}

}  // namespace jc
