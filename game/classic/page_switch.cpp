/*
 * Changes a menu page by deactivating one list of panels, then activating another.
 */
#include "game/classic/page_switch.hpp"

namespace jc {

JC_METHODS(PageSwitch, JC_METHOD(PageSwitch, Switch))

void PageSwitch::Switch() {
    for (auto& panel : hide) panel->setActive(false);
    for (auto& panel : show) panel->setActive(true);
}

}  // namespace jc
