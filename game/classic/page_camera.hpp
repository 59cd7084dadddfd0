#pragma once
// A camera of the classic menu that films what one page of the menu is about (the town behind
// the main page, the showroom behind the garage): it draws only while one of its pages is
// shown, so play is filmed by the cart's own camera.
#include "engine/engine.hpp"

namespace jc {

class PageCamera final : public Behaviour {
    JC_COMPONENT(PageCamera)
public:
    Ref<Camera> view;
    Array<Ref<GameObject>> pages;  // the camera draws while any of these is shown

    // After every update, so a page opened by a button this frame is filmed this frame.
    void LateUpdate() override;
};

}  // namespace jc
