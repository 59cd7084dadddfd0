#include "game/i18n/language_manager.hpp"

#include "game/bridge/ad_manager.hpp"

namespace jc {

JC_NO_METHODS(LanguageManager)

int LanguageManager::getLanguageType() {
    const bool domestic = ADManager::_instance->isGuoNei;
    if (LanguageManager* m = _instance.get()) m->languagType = domestic ? 1 : 0;
    return domestic ? 1 : 2;
}

}  // namespace jc
