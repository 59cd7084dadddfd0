#pragma once
// The chase camera of the level: it stays `distance` behind the cart along its own yaw, eases
// its height towards the cart's height + `height` (1 unit lower at rest), rolls with the cart's
// sideways slide (at most 10 degrees either way) and widens its view from 50 to 70 degrees as
// the cart speeds up. It never turns itself about the vertical: it keeps the yaw and pitch the
// scene (or its parent, or a CameraTarget) gives it. `distance` and `height` are set to 16 and 6
// at the start of every frame, whatever the scene holds.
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

    void Update() override;
    void LateUpdate() override;

private:
    float speed() const;
};

}  // namespace jc
