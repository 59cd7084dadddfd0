#pragma once
// Localization: the display language, the text table, the game's own words in both languages,
// the translation components and the developer's text harvest.
#include "game/i18n/file_manager.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/i18n/item_transalte.hpp"
#include "game/i18n/language_config.hpp"
#include "game/i18n/language_manager.hpp"
#include "game/i18n/translate_object.hpp"
#include "game/i18n/translate_object_enable.hpp"
