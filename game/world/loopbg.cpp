/*
 * Start takes the material from the object's own renderer and Update slides its texture sideways.
 * The offset comes from total game time, not a per-frame step: at _Speed 0.5 it reaches 1.0 after
 * 2 s at any frame rate.
 */
#include "game/world/loopbg.hpp"

namespace jc {

JC_NO_METHODS(loopbg)

void loopbg::Start() {
    auto* renderer = gameObject().getComponent<MeshRenderer>();
    if (!renderer) throw ScriptError("'" + gameObject().path() + "' has no renderer to scroll");
    _ScrollMaterial = renderer->material;
}

void loopbg::Update() {
    if (!_ScrollMaterial) return;
    _ScrollMaterial->setTextureOffset("_MainTex", {static_cast<float>(_Speed * Time::time()), 0.0f});
}

}  // namespace jc
