#pragma once
// The display language and the translation of scenes. One manager lives for the whole run,
// made by the start-up scene and kept across scene loads. The scenes are written in one
// language (English unless `isChinese`) and shown in the bridge's: Chinese in domestic builds,
// English overseas. Translating a hierarchy gives each text label the manager's font and its
// row of the text table, each image the same-named sprite of the last Chinese sprite folder,
// and each sprite-swap button without an image the Chinese sprites of its states.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

class LanguageManager final : public Behaviour {
    JC_COMPONENT(LanguageManager)
public:
    // The Chinese sprite folders of the resource store, in the order they are loaded.
    static constexpr std::string_view kSpriteFolders[] = {"chinese/Textures", "chinese/Textures/LevelIcon",
                                                          "chinese/UI 2.0", "chinese/UI 2.0/2.0"};

    static inline PerEngineRef<LanguageManager> _instance;
    // The language the scenes are written in: 2 English, 1 Chinese. Fixed by the run's first
    // manager.
    static inline PerEngine<int> changeType{2};

    bool isChinese = false;      // the scene texts are written in Chinese
    std::string font;            // given to every translated label; empty: none
    bool printTextArrr = false;  // lets FileManager write the harvest file

    // The language number last worked out: the host's answer at creation, then 1 (domestic) or
    // 0 (overseas) after every language query.
    int languagType = 1;
    // Every sprite of the Chinese folders under its name; the first sprite of a name wins.
    std::map<std::string, Sprite, std::less<>> ht;
    // The sprites of the last Chinese folder: the candidates for images.
    std::vector<Sprite> spriteArr;

    // Creation: becomes the one manager (a second one destroys its object), survives scene
    // loads, asks the host for "getLanguageType" once and loads the Chinese sprite folders.
    void Awake() override;

    // The display language: 1 Chinese when the bridge is in domestic mode, else 2 English.
    static int getLanguageType();
    // `str` in the display language by the first table row whose authoring column is exactly
    // `str`; `str` itself when no row has it.
    static std::string getLanguageText(const std::string& str);
    // Translates the hierarchy of the scene object named "Canvas".
    void changeText();
    // Translates `gopart` and all its descendants, inactive ones included, parents first.
    void changeTextPart(GameObject& gopart);
    // Gives `img` the same-named sprite of the last Chinese folder, if there is one.
    void changeEnglishImage(Image& img);

    // A sprite's name: the last part of its resource path.
    static std::string_view spriteName(const Sprite& sprite);
    // The key a button state's Chinese sprite is found under: name_width_height ("btn_play_200_80").
    static std::string buttonSpriteKey(const Sprite& sprite);

private:
    void translateObject(GameObject& object, int display);
    void translateButtonStates(Button& button);
};

}  // namespace jc
