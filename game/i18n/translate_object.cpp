/*
 * Passes its own object to the live language manager once, at start.
 */
#include "game/i18n/translate_object.hpp"

#include "game/i18n/language_manager.hpp"

namespace jc {

JC_NO_METHODS(TranslateObject)

void TranslateObject::Start() {
    if (LanguageManager* m = LanguageManager::_instance.get()) m->changeTextPart(gameObject());
}

}  // namespace jc
