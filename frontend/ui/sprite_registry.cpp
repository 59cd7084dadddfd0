#include "frontend/ui/sprite_registry.hpp"

#include "frontend/render/texture_generator.hpp"

namespace jc {

bool SpriteRegistry::add(const std::string& name, const Bitmap& image, const glm::vec4& border) {
    const AtlasRegion region = atlas_.add(image);
    if (!region.valid()) return false;
    sprites_[name] = AtlasSprite{region, border};
    return true;
}

const AtlasSprite* SpriteRegistry::find(const std::string& name) const {
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

void SpriteRegistry::addDefaults() {
    const glm::u8vec4 white{255, 255, 255, 255};
    add("ui/white", Bitmap(4, 4, white));
    add("ui/rounded", texgen::roundedRect(64, 64, 20, white), glm::vec4(24.0f));
    add("ui/circle", texgen::disc(64, white));
    add("ui/star", texgen::star(64, white));
    add("ui/coin", texgen::coin(64));
    add("ui/arrow", texgen::arrowSign(64, 64, {255, 255, 255, 0}, white));
    add("ui/lock", texgen::padlock(64, white));
    add("ui/check", texgen::tick(64, white));
}

}  // namespace jc
