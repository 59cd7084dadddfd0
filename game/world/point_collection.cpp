/*
 * Awake resets the shared cursor and starts the timer whose calls to offsettaling slide the sign's
 * texture sideways.
 */
#include "game/world/point_collection.hpp"

namespace jc {

JC_METHODS(PointCollection, JC_METHOD(PointCollection, offsettaling))

void PointCollection::Awake() {
    ofset1 = 0.0f;
    Index = 0;
    // With no points the loop does nothing, and ArrowRotationTarget keeps whatever was set before.
    for (int i = 0; i < Points.size(); ++i) {
        if (i == 0) {
            Points[i]->setActive(true);
            ArrowRotationTarget = Points[i];
        } else {
            Points[i]->setActive(false);
        }
    }
    invokeRepeating("offsettaling", 0.02f, 0.02f);
}

void PointCollection::offsettaling() {
    // Single-precision steps of 0.1 pass -100 on the 1001st run; the 1002nd wraps to 1.
    if (ofset1 >= -100.0f)
        ofset1 -= 0.1f;
    else
        ofset1 = 1.0f;
    if (!Sign1) throw ScriptError("PointCollection has no sign material (Sign1)");
    Sign1->setTextureOffset("_MainTex", {ofset1, 0.0f});
}

}  // namespace jc
