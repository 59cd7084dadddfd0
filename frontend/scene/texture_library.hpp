#pragma once

#include "engine/graphics/texture.hpp"
#include "frontend/gl/renderer.hpp"
#include "frontend/render/bitmap.hpp"

#include <set>
#include <string>
#include <unordered_map>

namespace jc {

// Uploads the engine's textures, once per name and version: pixels the game generated, or a
// named pattern drawn here in its two colours (colorA the ground, colorB the marks).
class TextureLibrary {
public:
    explicit TextureLibrary(Renderer& renderer) : renderer_(renderer) {}
    // The uploaded texture, re-uploaded when the texture's version changes.
    TextureHandle texture(const Texture& texture);
    // The picture a texture stands for. Patterns: "solid", "checker", "stripes", "arrows",
    // "snow", "road", "face", "blob" (colorA fading out to the rim); pixels whose count does not match the size, or an
    // unknown pattern, give plain colorA (and `problem` says why).
    static Bitmap picture(const Texture& texture, std::string* problem);

private:
    struct Entry {
        TextureHandle handle;
        uint32_t version;
    };
    Renderer& renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string> reported_;
};

}  // namespace jc
