#include "frontend/ui/sprite_registry.hpp"

#include "frontend/render/texture_generator.hpp"
#include "frontend/ui/ui_icons.hpp"
#include "game/state/picture_names.hpp"

namespace jc {

namespace {

// Whether the middle of a sliced picture, grown by the one texel a bilinear read may reach past
// it, is wholly opaque. A picture without a border has no middle: its edge texels are filtered
// with the atlas's transparent gutter.
bool middleIsOpaque(const Bitmap& image, const glm::vec4& border) {
    if (border.x < 1.0f || border.y < 1.0f || border.z < 1.0f || border.w < 1.0f) return false;
    const int x0 = static_cast<int>(border.x) - 1, y0 = static_cast<int>(border.y) - 1;
    const int x1 = image.width - static_cast<int>(border.z) + 1, y1 = image.height - static_cast<int>(border.w) + 1;
    if (x0 < 0 || y0 < 0 || x1 > image.width || y1 > image.height || x0 >= x1 || y0 >= y1) return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.at(x, y).a < 255) return false;
    return true;
}

}  // namespace

bool SpriteRegistry::add(const std::string& name, const Bitmap& image, const glm::vec4& border) {
    const AtlasRegion region = atlas_.add(image);
    if (!region.valid()) return false;
    sprites_[name] = AtlasSprite{region, border, middleIsOpaque(image, border)};
    return true;
}

const AtlasSprite* SpriteRegistry::find(std::string_view name) const {
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

namespace {

constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
// Icons are drawn this many pixels square: a 90-unit button at 1.5 times the reference canvas
// shows its icon at about this size, so it is never stretched far.
constexpr int kIconSize = 96;

// The shapes that are not icons, and the pictures the drawer gives raised buttons.
Bitmap shape(std::string_view name) {
    namespace n = pictures;
    if (name == n::kWhite) return Bitmap(4, 4, kWhite);
    if (name == n::kRounded) return texgen::roundedRect(64, 64, 20, kWhite);
    if (name == n::kCircle) return texgen::disc(64, kWhite);
    if (name == n::kStar) return texgen::star(64, kWhite);
    if (name == n::kCoin) return texgen::coin(64);
    if (name == n::kArrow) return texgen::arrowSign(64, 64, {255, 255, 255, 0}, kWhite);
    if (name == n::kLock) return texgen::padlock(64, kWhite);
    if (name == n::kCheck) return texgen::tick(64, kWhite);
    return icons::draw(name, kIconSize);
}

}  // namespace

void SpriteRegistry::addDefaults() {
    // Sliced with borders of 24 pixels: the corners (radius 20) and a little of the face.
    add(std::string(pictures::kRounded), shape(pictures::kRounded), glm::vec4(24.0f));
    for (const std::string_view name : pictures::kAll)
        if (name != pictures::kRounded) add(std::string(name), shape(name));
    add(kButtonFace, icons::buttonFace(64, 20), glm::vec4(24.0f));
    add(kRoundButtonFace, icons::roundButtonFace(64));
    // The shadow box is the face's 64 pixels with 16 of blur around it.
    add(kButtonShadow, icons::softShadow(96, 20, 16), glm::vec4(40.0f));
    add(kRoundButtonShadow, icons::softShadow(96, 32, 16));
}

bool SpriteRegistry::isDefault(const std::string& name) { return pictures::known(name); }

}  // namespace jc
