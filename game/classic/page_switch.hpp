#pragma once
// A button's change of page in the classic menu: it shows some panels and hides others, as a
// whole; there is no page stack, each Back names where it goes.
#include "engine/engine.hpp"

namespace jc {

class PageSwitch final : public Behaviour {
    JC_COMPONENT(PageSwitch)
public:
    Array<Ref<GameObject>> hide, show;

    void Switch();  // hides first, so a panel in both lists ends shown
};

}  // namespace jc
