/*
 * Translates its own hierarchy again at each activation, logging a label's text before the
 * translation can replace it.
 */
#include "game/i18n/translate_object_enable.hpp"

#include "game/i18n/language_manager.hpp"

namespace jc {

JC_NO_METHODS(TranslateObject_enable)

void TranslateObject_enable::OnEnable() {
    LanguageManager* m = LanguageManager::_instance.get();
    if (!m) return;
    if (const Text* label = gameObject().getComponent<Text>()) Log::info(label->text);
    m->changeTextPart(gameObject());
}

}  // namespace jc
