/*
 * Swaps in an item's own text and picture when its object wakes, provided a language manager
 * exists and the display language differs from the one the scenes are written in.
 */
#include "game/i18n/item_transalte.hpp"

#include "game/i18n/language_manager.hpp"

namespace jc {

JC_NO_METHODS(ItemTransalte)

void ItemTransalte::Awake() {
    const LanguageManager* manager = LanguageManager::_instance.get();
    if (!manager) return;
    const int display = LanguageManager::getLanguageType();
    if (display == 1 && manager->isChinese) return;
    if (display == 2 && !manager->isChinese) return;
    if (Text* label = gameObject().getComponent<Text>()) {
        // An empty manager font leaves the label's own font in place, while the text is replaced
        // even when transstr is empty.
        if (!manager->font.empty() && manager->font != label->font) label->font = manager->font;
        label->text = transstr;
    }
    if (!trancsprite) return;
    if (Image* image = gameObject().getComponent<Image>()) image->sprite = trancsprite->path;
    if (RawImage* raw = gameObject().getComponent<RawImage>()) {
        // A sprite's picture is the texture of its path, as the frontend draws it.
        auto texture = std::make_shared<Texture>();
        texture->name = trancsprite->path;
        raw->texture = std::move(texture);
    }
}

}  // namespace jc
