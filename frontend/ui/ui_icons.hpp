#pragma once
// The interface's icons and the shapes its raised buttons are drawn with, drawn in code as the
// game starts: each icon a white shape (its Image's colour tints it) built from distance fields,
// so its edges stay smooth at any size the atlas holds it at.
#include "frontend/render/bitmap.hpp"

#include <string_view>

namespace jc::icons {

// The icon of that name ("ui/sound", "ui/pause", …: game/state/picture_names.hpp) at `size`
// pixels square; empty for a name that is not an icon.
Bitmap draw(std::string_view name, int size);

// A raised button's face: a rounded box, light at the top and a little darker at the bottom,
// with a bright rim along its upper edge, so a tint reads as a lit, slightly domed button.
Bitmap buttonFace(int size, int radius);
// The same for a round button.
Bitmap roundButtonFace(int size);
// The soft shadow under a raised box: a rounded box of `size` - 2 × `blur` with corners of
// `radius`, blurred over `blur` pixels on each side.
Bitmap softShadow(int size, int radius, int blur);

}  // namespace jc::icons
