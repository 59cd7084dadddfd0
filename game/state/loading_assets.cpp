/*
 * Opens the next scene through a delayed call by name, so the string must match the method.
 */
#include "game/state/loading_assets.hpp"

namespace jc {

JC_METHODS(LoadingAssets, JC_METHOD(LoadingAssets, Load))

void LoadingAssets::Awake() { invoke("Load", 1.0f); }

void LoadingAssets::Load() { engine().loadScene("Load"); }

}  // namespace jc
