#pragma once
// The share request the game builds the Android way: an intent with an action, a type and
// string extras, wrapped in a chooser with a title, started from the host activity.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jc {

struct ChooserIntent;

class Intent {
public:
    static constexpr std::string_view ACTION_SEND = "android.intent.action.SEND";
    static constexpr std::string_view EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr std::string_view EXTRA_TEXT = "android.intent.extra.TEXT";

    std::string action;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;  // in the order they were put

    Intent& setAction(std::string_view a) {
        action = a;
        return *this;
    }
    Intent& setType(std::string_view t) {
        type = t;
        return *this;
    }
    Intent& putExtra(std::string_view name, std::string_view value);
    // The value last put under `name`, if any.
    std::optional<std::string> extra(std::string_view name) const;

    // The system's app picker for this intent, under `title`.
    static ChooserIntent createChooser(Intent target, std::string_view title);
};

struct ChooserIntent {
    Intent target;
    std::string title;
};

}  // namespace jc
