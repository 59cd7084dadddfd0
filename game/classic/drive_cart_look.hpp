#pragma once
// The classic scene drives one cart; it takes the look of the cart the player selected in the
// garage (either display set's select button). The choice lasts the run of the app, across the
// scene's reloads; until one is made, and for a cart no longer owned, cart 0 is driven.
#include "engine/engine.hpp"

namespace jc {

class DriveCartLook final : public Behaviour {
    JC_COMPONENT(DriveCartLook)
public:
    Array<Ref<GameObject>> looks;  // the driven cart's model of each cart, by cart number
    Ref<GameObject> brakeLight;    // the driven cart's brake light, moved to the back of the look shown
    Array<glm::vec3> brakeSpots;   // where it goes on each look

    // At every load of the scene: the chosen look shown, the others hidden.
    void OnEnable() override;
    // A select button: the cart on view in the garage is the one to drive, from now on.
    void Choose();

    // The cart number driven now.
    static int chosenCart(int carts);
    // Whether cart n is owned in either display set of the garage (cart 0 always is).
    static bool owned(int n);
};

}  // namespace jc
