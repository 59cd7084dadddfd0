#pragma once
// Saved numbers a test writes before its scene loads, by the game's own keys:
// `startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}})`. It is the save file's map of values,
// so it also serves to write a save file by hand.
#include "engine/store/save_format.hpp"
#include "game/state/save_keys.hpp"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace jc::test {

struct KeyValues : save_format::Values {
    KeyValues() = default;
    // As a map's list: a key given twice keeps its first value.
    KeyValues(std::initializer_list<std::pair<std::string_view, int>> values) {
        for (const auto& [key, value] : values) emplace(key, value);
    }
    KeyValues(const std::map<std::string, int>& values) : save_format::Values(values.begin(), values.end()) {}
    // Writes `value` under `key`, over what it held.
    void set(std::string_view key, int value) { insert_or_assign(std::string(key), value); }
};

}  // namespace jc::test
