/*
 * Switches an object and its optional cover by display language, once, at Start.
 */
#include "game/bridge/guoneishow.hpp"

#include "game/i18n/language_manager.hpp"

namespace jc {

JC_NO_METHODS(guoneishow)

void guoneishow::Start() {
    if (LanguageManager::getLanguageType() == 1) {
        gameObject().setActive(true);
        // The flag is set only when there is a cover to show, so an object without one doesn't use
        // up the run's single showing.
        if (GameObject* cover = loading.get(); cover && !hasshow) {
            hasshow = true;
            cover->setActive(true);
        }
    } else {
        gameObject().setActive(false);
        if (GameObject* cover = loading.get()) cover->setActive(false);
    }
}

}  // namespace jc
