#pragma once
// A material, shared by reference between renderers: changing it (a texture offset, the
// child's face texture) changes every renderer that uses it.
#include "engine/core/color.hpp"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>

namespace jc {

struct Texture;

struct Material {
    std::string name;
    Color color = Color::white();
    bool unlit = false;  // glowing things: lights, signs
    bool transparent = false;
    float emission = 0.0f;  // 0..1, adds the colour on top of the lighting

    // Textures by shader property name ("_MainTex").
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, glm::vec2, std::less<>> offsets;
    std::map<std::string, glm::vec2, std::less<>> scales;

    void setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures[property] = std::move(texture);
    }
    std::shared_ptr<Texture> texture(std::string_view property = "_MainTex") const {
        auto it = textures.find(property);
        return it == textures.end() ? nullptr : it->second;
    }
    void setTextureOffset(const std::string& property, glm::vec2 offset) { offsets[property] = offset; }
    glm::vec2 textureOffset(std::string_view property = "_MainTex") const {
        auto it = offsets.find(property);
        return it == offsets.end() ? glm::vec2(0) : it->second;
    }
    glm::vec2 textureScale(std::string_view property = "_MainTex") const {
        auto it = scales.find(property);
        return it == scales.end() ? glm::vec2(1) : it->second;
    }
};

}  // namespace jc
