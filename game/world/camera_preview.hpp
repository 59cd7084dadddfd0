#pragma once
// A framed picture on a canvas that shows whichever of its cameras is on, and is hidden while
// none is: the classic drive's route preview, whose map camera each level turns on until the
// call is answered.
//
// Hooks: LateUpdate, every frame after the updates and timed calls that turn a camera on or
// off, so the frame shows or hides before the frame is drawn. It sits on an object that stays
// on (the canvas), not on the frame it shows and hides.
#include "engine/engine.hpp"

namespace jc {

class CameraPreview final : public Behaviour {
    JC_COMPONENT(CameraPreview)
public:
    Array<Ref<Camera>> Cameras;
    Ref<GameObject> Frame;  // shown while one of the cameras is on
    Ref<RawImage> View;     // shows that camera's picture

    void LateUpdate() override;
};

}  // namespace jc
