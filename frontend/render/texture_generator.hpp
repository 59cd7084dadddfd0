#pragma once

#include "frontend/render/bitmap.hpp"

#include <cstdint>

namespace jc::texgen {

// Textures and sprites drawn in code, so the game needs no image files. Colours are RGBA8.

// One colour everywhere.
Bitmap solid(int size, glm::u8vec4 colour);
// `cells` × `cells` squares alternating between a and b.
Bitmap checker(int size, int cells, glm::u8vec4 a, glm::u8vec4 b);
// `count` vertical bands (constant in v) alternating between a and b; diagonal when asked.
Bitmap stripes(int size, int count, glm::u8vec4 a, glm::u8vec4 b, bool diagonal = false);
// Chevrons pointing toward +u (right) on a plain ground; scrolling its offset makes it run.
Bitmap arrowSign(int width, int height, glm::u8vec4 ground, glm::u8vec4 arrow);
// Packed snow with faint blue speckles, repeatable.
Bitmap snow(int size, uint32_t seed);
// Asphalt along v with a dashed centre line and solid edge lines.
Bitmap roadMarkings(int size);
// A filled rounded rectangle with soft edges, for panels and buttons (sliced by the UI).
Bitmap roundedRect(int width, int height, int radius, glm::u8vec4 fill, int border = 0,
                   glm::u8vec4 borderColour = {0, 0, 0, 0});
// A filled disc with a soft edge.
Bitmap disc(int size, glm::u8vec4 colour);
// A soft round patch: `colour` at the middle, its alpha fading smoothly to nothing at the rim
// (shadows on the ground, halos).
Bitmap softDisc(int size, glm::u8vec4 colour);
// A five-pointed star.
Bitmap star(int size, glm::u8vec4 colour);
// A gold coin with a rim and a darker inner ring.
Bitmap coin(int size);
// A padlock: a shackle over a body with a keyhole.
Bitmap padlock(int size, glm::u8vec4 colour);
// A tick mark.
Bitmap tick(int size, glm::u8vec4 colour);

}  // namespace jc::texgen
