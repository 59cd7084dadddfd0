#pragma once
// The screens the README shows, checked against their stored pictures (docs/pictures/) by a
// tolerant measure: both pictures are taken down to 160×90 greyscale and compared window by
// window by their structural similarity (the windows' brightness, contrast and pattern), whose
// mean is 1 for the same picture and near 0 for unrelated ones. A cart turned a little further,
// other snowflakes or a button restyled keep a screen well above the bar; a blank screen, a
// scene that is not drawn or a page that does not open fall far below it.
//
// A screen changed on purpose gets new pictures from scripts/readme-pictures, which runs the
// window tests with JC_RENEW_PICTURES=1 (no comparison then) and copies their screenshots there.
#include "support/picture.hpp"

#include <filesystem>
#include <string>

namespace jc::test {

// The mean structural similarity of two pictures, from 1 (alike) down; 0 when either is empty.
float pictureLikeness(const Picture& a, const Picture& b);
// The least likeness a screen keeps with its stored picture. Measured: the menu with another
// cart before the house 0.95, the delivery with another cart 0.83, falling snow drawn over a
// picture 0.92; a third of the screen not drawn 0.67, one colour 0.41, the next screen of the
// same drive 0.55, another page 0.35.
inline constexpr float kLikenessBar = 0.75f;
// The stored picture of a README screen ("menu", "garage", ...).
std::filesystem::path referencePicture(const std::string& name);
// Fails unless the screenshot `shot` looks like the stored picture `name`; does nothing while
// the pictures are being renewed (JC_RENEW_PICTURES set).
void expectLooksLikeReference(const std::filesystem::path& shot, const std::string& name);

}  // namespace jc::test
