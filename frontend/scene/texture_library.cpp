/*
 * Turns a texture description into pixels and keeps one uploaded handle per texture name. A lookup
 * that misses, or finds another version, builds the bitmap first and then adds or replaces the
 * upload. Building needs no renderer or stored state, and bad input still yields a small plain
 * bitmap, with the reason passed back as text for the lookup to log.
 */
#include "frontend/scene/texture_library.hpp"

#include "frontend/render/texture_generator.hpp"

#include <SDL_log.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>

namespace jc {
namespace {

// Adding 0.5 makes the cast round instead of truncate: 0.5 becomes 128.0, so 128. The clamp keeps
// 1.0 at 255.5, which still fits a byte.
glm::u8vec4 bytes(const Color& c) {
    return glm::u8vec4(glm::clamp(glm::vec4(c.r, c.g, c.b, c.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A child's face for the call panel: skin, hair on top, eyes, cheeks and a smile.
Bitmap face(int size, glm::u8vec4 skin, glm::u8vec4 hair) {
    Bitmap img = texgen::disc(size, skin);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre to the middle of the disc, with y growing downward,
            // so negative y is the forehead.
            const glm::vec2 p(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
            const float r = glm::length(p) / c;
            if (r > 1.0f) continue;
            const auto paint = [&](glm::u8vec4 colour) {
                // Only the colour changes; the disc's own alpha stays, so its rim is kept. Later
                // paints cover earlier ones.
                img.set(x, y, {colour.r, colour.g, colour.b, img.at(x, y).a});
            };
            if (p.y < -0.35f * c && r > 0.55f) paint(hair);
            if (p.y < -0.6f * c) paint(hair);
            for (float ex : {-0.33f, 0.33f})
                if (glm::length(p - glm::vec2(ex * c, -0.1f * c)) < 0.09f * c) paint({40, 30, 30, 255});
            for (float cx : {-0.5f, 0.5f})
                if (glm::length(p - glm::vec2(cx * c, 0.2f * c)) < 0.12f * c) paint({240, 150, 150, 255});
            const float smile = glm::length(p - glm::vec2(0.0f, 0.1f * c));
            // The smile is the low part of a ring: at size 128, c is 64, so the radius is about 24
            // around a point 6.4 below the middle, cut off above y = 16.
            if (p.y > 0.25f * c && std::abs(smile - 0.38f * c) < 0.05f * c) paint({170, 50, 50, 255});
        }
    return img;
}

}  // namespace

Bitmap TextureLibrary::picture(const Texture& texture, std::string* problem) {
    const glm::u8vec4 a = bytes(texture.colorA);
    const glm::u8vec4 b = bytes(texture.colorB);
    if (!texture.rgba.empty()) {
        // Negative sizes become 0 before the cast, which would otherwise wrap them to huge counts.
        // A 2x2 texture needs 16 bytes.
        const size_t expected =
            static_cast<size_t>(std::max(texture.width, 0)) * static_cast<size_t>(std::max(texture.height, 0)) * 4;
        if (texture.width > 0 && texture.height > 0 && texture.rgba.size() == expected) {
            Bitmap img(texture.width, texture.height);
            std::memcpy(img.rgba.data(), texture.rgba.data(), expected);
            return img;
        }
        if (problem)
            *problem = "texture '" + texture.name + "' has " + std::to_string(texture.rgba.size()) +
                       " bytes of pixels for a size of " + std::to_string(texture.width) + "x" +
                       std::to_string(texture.height) + "; drawn plain";
        return texgen::solid(4, a);
    }
    const std::string& p = texture.pattern;
    if (p.empty() || p == "solid") return texgen::solid(4, a);
    if (p == "checker") return texgen::checker(64, 8, a, b);
    if (p == "stripes") return texgen::stripes(64, 4, a, b);
    if (p == "arrows") return texgen::arrowSign(256, 64, a, b);
    if (p == "snow") return texgen::snow(128, 11);
    if (p == "road") return texgen::roadMarkings(256);
    if (p == "face") return face(128, a, b);
    if (p == "blob") return texgen::softDisc(64, a);
    if (problem) *problem = "texture '" + texture.name + "' asks for an unknown pattern '" + p + "'; drawn plain";
    return texgen::solid(4, a);
}

TextureHandle TextureLibrary::texture(const Texture& texture) {
    auto found = entries_.find(texture.name);
    // The version alone decides: pixels or colours changed under the same version keep the old
    // upload.
    if (found != entries_.end() && found->second.version == texture.version) return found->second.handle;
    std::string problem;
    const Bitmap img = picture(texture, &problem);
    // Logged once per name, even if later versions fail too.
    if (!problem.empty() && reported_.insert(texture.name).second) SDL_Log("%s", problem.c_str());
    if (found != entries_.end()) {
        // The new pixels go in under the old handle, so handles already given out stay valid.
        renderer_.replaceTexture(found->second.handle, img);
        found->second.version = texture.version;
        return found->second.handle;
    }
    const TextureHandle handle = renderer_.addTexture(img);
    entries_.emplace(texture.name, Entry{handle, texture.version});
    return handle;
}

}  // namespace jc
