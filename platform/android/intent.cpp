#include "platform/android/intent.hpp"

namespace jc {

Intent& Intent::putExtra(std::string_view name, std::string_view value) {
    // Putting a name again replaces its value, as Android's extras do.
    for (auto& [k, v] : extras)
        if (k == name) {
            v = value;
            return *this;
        }
    extras.emplace_back(name, value);
    return *this;
}

std::optional<std::string> Intent::extra(std::string_view name) const {
    for (const auto& [k, v] : extras)
        if (k == name) return v;
    return std::nullopt;
}

ChooserIntent Intent::createChooser(Intent target, std::string_view title) {
    return ChooserIntent{std::move(target), std::string(title)};
}

}  // namespace jc
