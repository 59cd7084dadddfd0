#include "platform/host/desktop_host_options.hpp"

#include <charconv>

namespace jc {

std::optional<HostRegion> parseHostRegion(std::string_view text) {
    if (text == "EN") return HostRegion::EN;
    if (text == "CN") return HostRegion::CN;
    return std::nullopt;
}

std::optional<int> parseAdMode(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace jc
