#pragma once
// Sprites by resource path ("Sprites/Carts/cart2"). Scenes register the sprites they generate;
// the frontend draws a sprite by its name.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

struct Color;

struct Sprite {
    std::string path;                  // the resource path, also the frontend's texture key
    float r = 1, g = 1, b = 1, a = 1;  // tint of a generated sprite
    std::string label;                 // text a generated sprite shows, if any
    float width = 0, height = 0;       // its texture rectangle, in pixels
};

class ResourceStore {
public:
    void addSprite(Sprite sprite);
    // The sprite at that path, or nothing.
    std::optional<Sprite> sprite(std::string_view path) const;
    // Every sprite directly in a folder ("Sprites/Carts"), sorted by path.
    std::vector<Sprite> spritesIn(std::string_view folder) const;

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
};

struct Resources {
    static std::optional<Sprite> loadSprite(std::string_view path);
    static std::vector<Sprite> loadAllSprites(std::string_view folder);
};

}  // namespace jc
