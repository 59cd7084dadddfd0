/*
 * Walks Santa to the chosen cart in repeated small steps, then hands over to the level. On arrival
 * two timed calls follow: PanelOff1 swaps the figure for the seated one, and PanelOff opens the
 * controls, calls RecieveCall2 and switches this object off.
 */
#include "game/level/santa_move.hpp"

#include "game/level/level_manager.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

JC_METHODS(SantaMove, JC_METHOD(SantaMove, SantaWalk), JC_METHOD(SantaMove, PanelOff1), JC_METHOD(SantaMove, PanelOff))

void SantaMove::Start() { invokeRepeating("SantaWalk", 0.02f, 0.02f); }

void SantaMove::SantaWalk() {
    Transform& figure = Santa->transform();
    // Read again on each step, so the walk follows a cart that moves.
    const glm::vec3 cart = Carts[engine().store().getInt(keys::kCartNo)]->transform().position();
    figure.setPosition(moveTowards(figure.position(), cart, Time::deltaTime()));
    if (glm::distance(figure.position(), cart) < kReach) {
        EffectPanel->setActive(true);
        // Without this the next step would schedule both calls again.
        cancelInvoke("SantaWalk");
        invoke("PanelOff1", 1.0f);
        invoke("PanelOff", 2.0f);
    }
}

void SantaMove::PanelOff1() {
    auto* mesh = Deja->getComponent<SkinnedMeshRenderer>();
    if (!mesh) throw ScriptError("'" + Deja->path() + "' has no skinned mesh");
    mesh->setEnabled(false);
    // A cart number without a seated figure only hides the mesh.
    const int cart = engine().store().getInt(keys::kCartNo);
    if (cart >= 0 && cart < Seated.size())
        if (GameObject* seat = Seated[cart].get()) seat->setActive(true);
}

void SantaMove::PanelOff() {
    GamePlayPanel->setActive(true);
    LevelManager* level = LevelManager::Instance.get();
    if (!level) throw ScriptError("no level controller is running");
    level->RecieveCall2();
    gameObject().setActive(false);
}

}  // namespace jc
