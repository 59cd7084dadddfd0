/*
 * Draws the view while at least one page is active, and touches it only on a change.
 */
#include "game/classic/page_camera.hpp"

namespace jc {

JC_NO_METHODS(PageCamera)

void PageCamera::LateUpdate() {
    bool shown = false;
    for (auto& page : pages) shown = shown || page->activeInHierarchy();
    if (view->enabled() != shown) view->setEnabled(shown);
}

}  // namespace jc
