#pragma once
// The chase camera of the level: it stays `distance` behind the cart along its own yaw, eases
// its height towards the cart's height + `height` (1 unit lower at rest), rolls with the cart's
// sideways slide (at most 10 degrees either way) and widens its view from 50 to 70 degrees as
// the cart speeds up. It never turns itself about the vertical: it keeps the yaw and pitch the
// scene (or its parent, or a CameraTarget) gives it. `distance` and `height` are set to 16 and 6
// (times the player's camera distance: 0.7 near, 1.4 far) at the start of every frame, whatever the scene holds. It
// never goes inside a wall or a house: one between the cart and its spot brings it in to just this side of it.
//
// Hooks: Update follows the body's slide and speed; LateUpdate places the camera.
#include "engine/engine.hpp"

namespace jc {

class ZarnCarCamera final : public Behaviour {
    JC_COMPONENT(ZarnCarCamera)
public:
    Ref<GameObject> playerCar;
    Ref<Rigidbody> playerRigid;
    Ref<Camera> cam;
    float distance = 16.0f;
    float height = 6.0f;
    float heightDamping = 2.0f;
    float minimumFOV = 50.0f;
    float maximumFOV = 70.0f;
    float tiltAngle = 0.0f;
    static constexpr float kLookFrom = 2.0f;  // the height over the cart the walls are looked for from
    static constexpr float kWallGap = 0.6f;   // how far this side of a wall the camera stops

    void Update() override;
    void LateUpdate() override;

private:
    float speed() const;
};

}  // namespace jc
