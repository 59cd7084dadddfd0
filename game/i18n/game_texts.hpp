#pragma once
// The game's own words, each in English and Chinese: the captions of its screens, the caller
// line and the callers' names, the host's ad screens and the notices. The text table of
// LanguageConfig is a fixed table of its own; what the player reads in this game is listed
// here, once, so every screen can show it in the build's language. A scene label whose text is
// listed gets an ItemTransalte carrying the Chinese (see addTranslation).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace jc {

class Text;

struct GameText {
    std::string_view english;
    std::string_view chinese;
};

struct GameTexts {
    // Every listed text.
    static std::span<const GameText> all();
    // The entry whose English or Chinese is exactly `text`, or null.
    static const GameText* find(std::string_view text);
    // `text` in the display language when it is listed; otherwise `text` as it stands (the
    // view is then of `text` itself).
    static std::string_view shown(std::string_view text);
    // The same for a listed pattern with one "{}", filled with `value` ("Rewarded video · {} s").
    static std::string shown(std::string_view pattern, std::string_view value);
    // When `text` is `pattern` with its "{}" filled ("BUY  1500" of "BUY  {}"), `into` filled
    // the same way; otherwise nothing.
    static std::optional<std::string> fill(std::string_view pattern, std::string_view text, std::string_view into);
};

// Gives a label written in English the ItemTransalte that shows its listed Chinese in Chinese
// display; a text made from a listed pattern ("BUY  1500") gets the pattern's Chinese with the
// same value. Labels whose text is not listed (numbers, names filled in later) are left alone.
void addTranslation(Text& label);

}  // namespace jc
