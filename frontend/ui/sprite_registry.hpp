#pragma once

#include "frontend/render/bitmap.hpp"
#include "frontend/ui/texture_atlas.hpp"

#include <glm/vec4.hpp>

#include <string>
#include <unordered_map>

namespace jc {

// A named picture in the atlas. `border` (left, top, right, bottom, in pixels of the source)
// marks the part that stays unstretched when the sprite is drawn sliced, as panels are.
struct AtlasSprite {
    AtlasRegion region;
    glm::vec4 border{0.0f};
};

// Sprites by name ("ui/panel", "icons/coin"), all generated at start so no image files are read.
class SpriteRegistry {
public:
    explicit SpriteRegistry(TextureAtlas& atlas) : atlas_(atlas) {}
    // Adds (or replaces) a sprite; false when the atlas is full.
    bool add(const std::string& name, const Bitmap& image, const glm::vec4& border = glm::vec4(0.0f));
    // The sprite of that name, or null.
    const AtlasSprite* find(const std::string& name) const;
    // The basic shapes every screen uses: "ui/white", "ui/rounded", "ui/circle", "ui/star",
    // "ui/coin", "ui/arrow", "ui/lock", "ui/check".
    void addDefaults();
    // Whether `name` is one of those shapes (a scene may name them as an Image's sprite).
    static bool isDefault(const std::string& name);

private:
    TextureAtlas& atlas_;
    std::unordered_map<std::string, AtlasSprite> sprites_;
};

}  // namespace jc
