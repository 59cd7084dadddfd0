/*
 * Keeps sprites in a map ordered by path and hands out copies of them. The static Resources calls
 * forward to the store of the current engine, for callers that hold no engine.
 */
#include "engine/resources/resources.hpp"

#include "engine/core/engine.hpp"

namespace jc {

ResourceStore& Engine::resources() { return extension<ResourceStore>(); }

void ResourceStore::addSprite(Sprite sprite) {
    // The key is copied out before the sprite, path included, is moved into the map. Adding a path
    // again replaces its sprite.
    std::string key = sprite.path;
    sprites_[std::move(key)] = std::move(sprite);
}

std::optional<Sprite> ResourceStore::sprite(std::string_view path) const {
    auto it = sprites_.find(path);
    if (it == sprites_.end()) return std::nullopt;
    return it->second;
}

std::vector<Sprite> ResourceStore::spritesIn(std::string_view folder) const {
    std::vector<Sprite> out;
    // The closing slash keeps "Sprites/Carts2/x" out of "Sprites/Carts". Paths sharing a prefix
    // are neighbours in the map, so the loop stops at the first mismatch.
    const std::string prefix = std::string(folder) + "/";
    for (auto it = sprites_.lower_bound(prefix);
         it != sprites_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos) out.push_back(it->second);
    return out;
}

std::optional<Sprite> Resources::loadSprite(std::string_view path) {
    return Engine::current().resources().sprite(path);
}
std::vector<Sprite> Resources::loadAllSprites(std::string_view folder) {
    return Engine::current().resources().spritesIn(folder);
}

}  // namespace jc
