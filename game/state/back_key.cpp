/*
 * Turns the Back key into a press of one button on screen. pressBack gathers the canvases of the
 * persistent and active scenes, orders them and searches from the topmost down, using lastTarget
 * within each. The first canvas with a pressable target ends the search.
 */
#include "game/state/back_key.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <vector>

namespace jc {

JC_NO_METHODS(BackKeyTarget)

namespace {

// The marked button drawn last under `object` (children are drawn after their parent, later
// siblings over earlier ones), or the one found so far.
Button* lastTarget(const GameObject& object, Button* found) {
    // An inactive object hides its whole subtree, but a target found earlier still stands.
    if (!object.activeInHierarchy()) return found;
    if (object.getComponent<BackKeyTarget>())
        if (Button* button = object.getComponent<Button>(); button && button->canPress()) found = button;
    for (const auto& child : object.children()) found = lastTarget(*child, found);
    return found;
}

void addCanvases(const Scene& scene, std::vector<const Canvas*>& out) {
    for (const auto& root : scene.roots())
        for (const Canvas* canvas : root->getComponentsInChildren<Canvas>()) out.push_back(canvas);
}

}  // namespace

bool pressBack(Engine& engine) {
    std::vector<const Canvas*> canvases;
    addCanvases(engine.persistentScene(), canvases);
    if (const Scene* scene = engine.activeScene()) addCanvases(*scene, canvases);
    // Stability settles ties: persistent canvases were added first, so at equal order the active
    // scene's come later and the reverse walk meets them first.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Button* button = lastTarget((*it)->gameObject(), nullptr)) return button->press();
    return false;
}

}  // namespace jc
