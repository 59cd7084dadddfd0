/*
 * Keeps the one language manager of the run and rewrites scene hierarchies from the authoring
 * language into the display language. Creation loads the sprite folders into two stores: ht
 * gathers the sprites of all the folders by name, while spriteArr is replaced at each folder and
 * ends up with the last one's. Translation then walks a hierarchy from the top, taking label texts
 * from the table, image sprites from spriteArr and button states from ht. The display language is
 * worked out anew for each request.
 */
#include "game/i18n/language_manager.hpp"

#include "game/i18n/display_region.hpp"
#include "game/i18n/file_manager.hpp"
#include "game/i18n/language_config.hpp"
#include "platform/host/android_host.hpp"

namespace jc {

JC_METHODS(LanguageManager, JC_METHOD(LanguageManager, changeText))

void LanguageManager::Awake() {
    // A second manager leaves before it touches the shared authoring language, so the first one's
    // choice stays in force.
    if (_instance && _instance.get() != this) {
        destroy(gameObject());
        return;
    }
    _instance = this;
    dontDestroyOnLoad(gameObject());
    // The first manager of the run fixes the authoring language.
    changeType = isChinese ? LanguageConfig::kChinese : LanguageConfig::kEnglish;
    FileManager::addht->clear();
    ht.clear();
    // The answer is kept and decides nothing: the display language follows the bridge. A host
    // that cannot answer leaves the default, and the manager goes on to its sprites.
    try {
        languagType = AndroidHost::activityInt("getLanguageType");
    } catch (const ScriptError& e) {
        Log::warning(std::string("LanguageManager: no language from the host: ") + e.what());
    }
    for (std::string_view folder : kSpriteFolders) {
        spriteArr = Resources::loadAllSprites(folder);
        for (const Sprite& s : spriteArr) ht.try_emplace(std::string(spriteName(s)), s);
    }
}

int LanguageManager::getLanguageType() {
    const std::optional<bool> region = DisplayRegion::domestic();
    // With no region known the query throws rather than picking a language, and getLanguageText
    // and changeTextPart let that through to their callers.
    if (!region) throw ScriptError("the reference is empty: its object was never set or has been destroyed");
    const bool domestic = *region;
    // The stored number is 1 or 0, not the 1 or 2 returned below, so it must not be used as a
    // table column: 0 would pick the "1.0" of a row.
    if (LanguageManager* m = _instance.get()) m->languagType = domestic ? 1 : 0;
    return domestic ? LanguageConfig::kChinese : LanguageConfig::kEnglish;
}

std::string LanguageManager::getLanguageText(const std::string& str) {
    const int display = getLanguageType();
    // In an English scene shown in Chinese, "Pistol" takes its text from row 17, and the other
    // "Pistol" in row 39 is not reached.
    for (const LanguageConfig::Row& row : LanguageConfig::languageArray)
        if (row[static_cast<size_t>(changeType)] == str) return std::string(row[static_cast<size_t>(display)]);
    return str;
}

void LanguageManager::changeText() {
    if (GameObject* canvas = GameObject::find("Canvas")) changeTextPart(*canvas);
}

void LanguageManager::changeTextPart(GameObject& gopart) {
    const int authoring = changeType == LanguageConfig::kEnglish ? LanguageConfig::kEnglish : LanguageConfig::kChinese;
    const int display = getLanguageType();
    Log::info(std::to_string(display) + "+" + std::to_string(authoring));
    // Equal languages end here, so such a hierarchy keeps its own fonts as well as its texts.
    if (display == authoring) return;
    translateObject(gopart, display);
}

void LanguageManager::translateObject(GameObject& object, int display) {
    // One object gets one kind of translation: a label rules out its image, and an image rules out
    // its button states.
    if (Text* label = object.getComponent<Text>()) {
        label->font = font;
        for (const LanguageConfig::Row& row : LanguageConfig::languageArray)
            if (row[static_cast<size_t>(changeType)] == label->text) {
                label->text = std::string(row[static_cast<size_t>(display)]);
                // The search has to stop here, because later rows would be compared with the text
                // just written.
                break;
            }
    } else if (Image* image = object.getComponent<Image>()) {
        changeEnglishImage(*image);
    } else if (Button* button = object.getComponent<Button>();
               button && button->transition == ButtonTransition::SpriteSwap) {
        translateButtonStates(*button);
    }
    for (const auto& child : object.children()) translateObject(*child, display);
}

void LanguageManager::translateButtonStates(Button& button) {
    SpriteState states = button.spriteState;
    for (std::string* path : {&states.highlighted, &states.pressed, &states.disabled}) {
        if (path->empty()) continue;
        const std::optional<Sprite> sprite = Resources::loadSprite(*path);
        if (!sprite) continue;
        // The key includes the size but ht is filed by plain resource name, so a state changes
        // only if a loaded sprite's own name ends in that size.
        if (auto it = ht.find(buttonSpriteKey(*sprite)); it != ht.end()) *path = it->second.path;
    }
    button.spriteState = states;
}

void LanguageManager::changeEnglishImage(Image& img) {
    if (img.sprite.empty()) return;
    Sprite current;
    current.path = img.sprite;
    const std::string_view name = spriteName(current);
    for (const Sprite& s : spriteArr)
        if (!s.path.empty() && spriteName(s) == name) {
            img.sprite = s.path;
            return;
        }
}

std::string_view LanguageManager::spriteName(const Sprite& sprite) {
    std::string_view path = sprite.path;
    // "chinese/UI 2.0/btn_play" gives "btn_play"; a path without a slash is its own name.
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string LanguageManager::buttonSpriteKey(const Sprite& sprite) {
    return std::string(spriteName(sprite)) + "_" + decimalText(sprite.width) + "_" + decimalText(sprite.height);
}

}  // namespace jc
