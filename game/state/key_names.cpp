/*
 * Translates key codes and driving actions into English names. keyName computes letters, digits,
 * function keys and keypad digits from their code ranges, looks the rest up in a table, and falls
 * back to the number itself. actionName is a plain table lookup.
 */
#include "game/state/key_names.hpp"

#include <array>

namespace jc {
namespace {

struct Named {
    int key;
    std::string_view name;
};

constexpr std::array kNamed{
    Named{40, "ENTER"},
    Named{41, "ESC"},
    Named{42, "BACKSPACE"},
    Named{43, "TAB"},
    Named{44, "SPACE"},
    Named{45, "-"},
    Named{46, "="},
    Named{47, "["},
    Named{48, "]"},
    Named{49, "\\"},
    Named{51, ";"},
    Named{52, "'"},
    Named{53, "`"},
    Named{54, ","},
    Named{55, "."},
    Named{56, "/"},
    Named{57, "CAPS LOCK"},
    Named{73, "INSERT"},
    Named{74, "HOME"},
    Named{75, "PAGE UP"},
    Named{76, "DELETE"},
    Named{77, "END"},
    Named{78, "PAGE DOWN"},
    Named{79, "RIGHT"},
    Named{80, "LEFT"},
    Named{81, "DOWN"},
    Named{82, "UP"},
    Named{88, "KEYPAD ENTER"},
    Named{224, "LEFT CTRL"},
    Named{225, "LEFT SHIFT"},
    Named{226, "LEFT ALT"},
    Named{228, "RIGHT CTRL"},
    Named{229, "RIGHT SHIFT"},
    Named{230, "RIGHT ALT"},
};

// Indexed by DriveAction, so the order here must follow the enum.
constexpr std::array<std::string_view, kDriveActions> kActions{"DRIVE", "BRAKE",  "STEER LEFT", "STEER RIGHT",
                                                               "PAUSE", "ANSWER", "MAP"};

}  // namespace

std::string keyName(int key) {
    if (key == 0) return {};
    // Letters run in alphabetical order from 4: code 26 gives 'A' + 22, which is W.
    if (key >= 4 && key <= 29) return std::string(1, static_cast<char>('A' + key - 4));
    if (key >= 30 && key <= 38) return std::string(1, static_cast<char>('1' + key - 30));
    // Zero follows nine in these codes, so it cannot come from the '1' + offset sum above.
    if (key == 39) return "0";
    if (key >= 58 && key <= 69) return "F" + std::to_string(key - 57);
    if (key >= 89 && key <= 97) return "KEYPAD " + std::to_string(key - 88);
    if (key == 98) return "KEYPAD 0";
    for (const Named& n : kNamed)
        if (n.key == key) return std::string(n.name);
    // The settings page splits names at the "KEY " and "KEYPAD " prefixes, so a change to either
    // must be made there too.
    return "KEY " + std::to_string(key);
}

std::string_view actionName(DriveAction action) { return kActions[static_cast<size_t>(action)]; }

}  // namespace jc
