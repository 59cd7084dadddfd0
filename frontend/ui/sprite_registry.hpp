#pragma once

#include "frontend/render/bitmap.hpp"
#include "frontend/ui/texture_atlas.hpp"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace jc {

// A named picture in the atlas. `border` (left, top, right, bottom, in pixels of the source)
// marks the part that stays unstretched when the sprite is drawn sliced, as panels are.
struct AtlasSprite {
    AtlasRegion region;
    glm::vec4 border{0.0f};
    // Whether the part inside the border, and the texel round it that filtering reaches, has
    // full alpha: drawn sliced in an opaque colour, its middle hides what lies under it.
    bool opaqueMiddle = false;
};

// Sprites by name ("ui/panel", "icons/coin"), all generated at start so no image files are read.
class SpriteRegistry {
public:
    explicit SpriteRegistry(TextureAtlas& atlas) : atlas_(atlas) {}
    // Adds (or replaces) a sprite; false when the atlas is full.
    bool add(const std::string& name, const Bitmap& image, const glm::vec4& border = glm::vec4(0.0f));
    // The sprite of that name, or null. Looked up by view: a name of more than a short
    // string's few letters would otherwise be copied to the heap at every draw.
    const AtlasSprite* find(std::string_view name) const;
    // The shapes and icons every screen uses (game/state/picture_names.hpp: "ui/rounded",
    // "ui/coin", "ui/pause", …), and the raised buttons' faces and shadows below.
    void addDefaults();
    // Whether `name` is one of those shapes or icons (a scene may name them as an Image's sprite).
    static bool isDefault(const std::string& name);

    // A raised button's face and its shadow, sliced (their borders as "ui/rounded"'s, the
    // shadow's grown by its 16 pixels of blur), and the round button's, stretched.
    static constexpr const char* kButtonFace = "ui/button_face";
    static constexpr const char* kButtonShadow = "ui/button_shadow";
    static constexpr const char* kRoundButtonFace = "ui/round_face";
    static constexpr const char* kRoundButtonShadow = "ui/round_shadow";
    static constexpr float kShadowBlur = 16.0f;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    TextureAtlas& atlas_;
    std::unordered_map<std::string, AtlasSprite, NameHash, std::equal_to<>> sprites_;
};

}  // namespace jc
