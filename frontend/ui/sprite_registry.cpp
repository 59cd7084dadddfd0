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

namespace {

struct DefaultSprite {
    const char* name;
    Bitmap (*make)();
    float border;
};

constexpr glm::u8vec4 kWhite{255, 255, 255, 255};

const DefaultSprite kDefaults[] = {
    {"ui/white", [] { return Bitmap(4, 4, kWhite); }, 0.0f},
    {"ui/rounded", [] { return texgen::roundedRect(64, 64, 20, kWhite); }, 24.0f},
    {"ui/circle", [] { return texgen::disc(64, kWhite); }, 0.0f},
    {"ui/star", [] { return texgen::star(64, kWhite); }, 0.0f},
    {"ui/coin", [] { return texgen::coin(64); }, 0.0f},
    {"ui/arrow",
     [] {
         return texgen::arrowSign(64, 64, {255, 255, 255, 0}, kWhite);
     },
     0.0f},
    {"ui/lock", [] { return texgen::padlock(64, kWhite); }, 0.0f},
    {"ui/check", [] { return texgen::tick(64, kWhite); }, 0.0f},
};

}  // namespace

void SpriteRegistry::addDefaults() {
    for (const DefaultSprite& d : kDefaults) add(d.name, d.make(), glm::vec4(d.border));
}

bool SpriteRegistry::isDefault(const std::string& name) {
    for (const DefaultSprite& d : kDefaults)
        if (name == d.name) return true;
    return false;
}

}  // namespace jc
