/*
 * Sets its object's active state from the display language, where type 1 counts as Chinese.
 */
#include "game/bridge/chinese_show.hpp"

#include "game/i18n/language_manager.hpp"

namespace jc {

JC_METHODS(Chinese_show, JC_METHOD(Chinese_show, showorhide))

void Chinese_show::Start() { showorhide(); }
void Chinese_show::OnEnable() { showorhide(); }

// Nothing here listens for a language change: an object already hidden is checked again only after
// something else activates it.
void Chinese_show::showorhide() {
    const bool chinese = LanguageManager::getLanguageType() == 1;
    switch (chinaShow) {
        case showType::chinese_show:
            gameObject().setActive(chinese);
            break;
        case showType::english_show:
            gameObject().setActive(!chinese);
            break;
    }
}

}  // namespace jc
