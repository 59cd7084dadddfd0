/*
 * Builds the drawing objects bottom up, since later ones are handed earlier ones. The struct
 * declares them in this same order, so destruction runs in reverse and users go before what they
 * use.
 */
#include "frontend/drawing_kit.hpp"

#include <SDL_log.h>

namespace jc {

std::unique_ptr<DrawingKit> DrawingKit::create(const GlWindow& window, std::string* error, const FontFace& font) {
    auto kit = std::make_unique<DrawingKit>();
    kit->renderer = Renderer::create(window.glslPrefix(), error);
    if (!kit->renderer) return nullptr;
    kit->atlas = std::make_unique<TextureAtlas>();
    std::string fontError;
    kit->font = GlyphCache::open(*kit->atlas, font.file, font.index, &fontError);
    // A missing font is not fatal: its reason goes to the log, not to error, and the UI renderer
    // gets a null font.
    if (!kit->font) SDL_Log("text: %s; labels will not show", fontError.c_str());
    kit->ui = UiRenderer::create(window.glslPrefix(), *kit->atlas, kit->font.get(), error);
    if (!kit->ui) return nullptr;
    kit->sprites = std::make_unique<SpriteRegistry>(*kit->atlas);
    kit->sprites->addDefaults();
    kit->meshes = std::make_unique<MeshLibrary>(*kit->renderer);
    kit->textures = std::make_unique<TextureLibrary>(*kit->renderer);
    kit->scene = std::make_unique<SceneDrawer>(*kit->renderer, *kit->meshes, *kit->textures);
    kit->canvases = std::make_unique<CanvasDrawer>(*kit->ui, *kit->sprites, *kit->renderer, *kit->textures);
    return kit;
}

}  // namespace jc
