#pragma once
// A texture: either pixels the game generated, or a named pattern the frontend generates
// (checker, stripes, the route sign's arrows). `version` rises whenever the pixels change.
#include "engine/core/color.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace jc {

struct Texture {
    std::string name;
    std::string pattern;  // "solid", "checker", "stripes", "arrows", "snow", "road", "face", ...
    Color colorA = Color::white();
    Color colorB = Color::black();
    int width = 0, height = 0;       // with pixels: their size
    std::vector<std::uint8_t> rgba;  // optional generated pixels, width*height*4
    std::uint32_t version = 0;
};

}  // namespace jc
