/*
 * The first enabled camera in list order wins; the frame is switched only when its state differs,
 * and with no camera on the view keeps its last one.
 */
#include "game/world/camera_preview.hpp"

namespace jc {

JC_NO_METHODS(CameraPreview)

void CameraPreview::LateUpdate() {
    if (!Frame) return;
    Camera* shown = nullptr;
    for (const Ref<Camera>& camera : Cameras)
        if (camera && camera->isActiveAndEnabled()) {
            shown = camera.get();
            break;
        }
    if (Frame->activeSelf() != (shown != nullptr)) Frame->setActive(shown != nullptr);
    if (shown && View) View->camera = *shown;
}

}  // namespace jc
