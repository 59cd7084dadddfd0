/*
 * Hands the scene name unchanged to the engine's loader and keeps no state.
 */
#include "game/state/scene_opener.hpp"

namespace jc {

JC_METHODS(SceneOpener, JC_METHOD(SceneOpener, Open))

void SceneOpener::Open(const std::string& scene) { engine().loadScene(scene); }

}  // namespace jc
