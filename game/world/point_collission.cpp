/*
 * Turns an entry by the player into one step of the chain on the topmost parent: the cursor is
 * read from PointCollection, the shown checkpoint is swapped, and the new target and cursor are
 * written back.
 */
#include "game/world/point_collission.hpp"

#include "engine/physics/collider.hpp"
#include "game/world/point_collection.hpp"

namespace jc {

JC_NO_METHODS(PointCollission)

void PointCollission::OnTriggerEnter(Collider& other) { enteredBy(other.gameObject()); }

void PointCollission::enteredBy(GameObject& other) {
    if (other.tag != "Player") return;
    index = PointCollection::Index;
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    PointCollection* chain = root->getComponent<PointCollection>();
    if (!chain) throw ScriptError("checkpoint '" + gameObject().path() + "' is not under a checkpoint chain");
    const int n = chain->Points.size();
    // With 5 points, index 4 ends the chain: the target empties and the shared Index stays 4.
    if (index >= n - 1) {
        PointCollection::ArrowRotationTarget.reset();
        chain->Points[index]->setActive(false);
        return;
    }
    chain->Points[index]->setActive(false);
    ++index;
    chain->Points[index]->setActive(true);
    PointCollection::ArrowRotationTarget = chain->Points[index];
    PointCollection::Index = index;
}

}  // namespace jc
