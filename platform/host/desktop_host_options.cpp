/*
 * Parses option texts strictly: the whole text must fit, or the result is empty and the caller
 * decides what to do.
 */
#include "platform/host/desktop_host_options.hpp"

#include <charconv>

namespace jc {

std::optional<HostRegion> parseHostRegion(std::string_view text) {
    if (text == "EN") return HostRegion::EN;
    if (text == "CN") return HostRegion::CN;
    return std::nullopt;
}

std::optional<float> parseAdInterval(std::string_view text) {
    // Digits with at most one decimal point, read by hand: the browser build's C++ library has
    // no floating-point from_chars.
    double value = 0, scale = 0;
    int digits = 0;
    for (const char c : text) {
        // A scale of 0 means no point seen yet; a second point falls through to the refusal. For
        // "1.5" scale goes 1, then 0.1, adding 0.5.
        if (c == '.' && scale == 0) {
            scale = 1;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                scale /= 10;
                value += (c - '0') * scale;
            }
            // Checked at each digit, so a long number stops early; 3600 itself passes.
            if (value > 3600) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Refuses "" and ".", while "5." and ".5" pass.
    if (digits == 0) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> parseAdMode(std::string_view text) {
    // from_chars takes no leading plus, so it is removed here; "+-5" must then be refused by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr short of end means trailing text, as in "12x"; ec reports no number or one too large for
    // int.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace jc
