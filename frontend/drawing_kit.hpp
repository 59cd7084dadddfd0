#pragma once

#include "frontend/gl/gl_window.hpp"
#include "frontend/gl/renderer.hpp"
#include "frontend/scene/mesh_library.hpp"
#include "frontend/scene/scene_drawer.hpp"
#include "frontend/scene/texture_library.hpp"
#include "frontend/ui/canvas_drawer.hpp"
#include "frontend/ui/glyph_cache.hpp"
#include "frontend/ui/sprite_registry.hpp"
#include "frontend/ui/texture_atlas.hpp"
#include "frontend/ui/ui_renderer.hpp"

#include <memory>
#include <string>

namespace jc {

// Everything that draws the engine's models into one GL context: the 3D renderer with its mesh
// and texture libraries, the UI renderer with the atlas, font and sprites, and the scene and
// canvas drawers on top. Destroy it while its context is still current.
struct DrawingKit {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<GlyphCache> font;  // null when the font file is missing: labels then do not show
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<SpriteRegistry> sprites;
    std::unique_ptr<MeshLibrary> meshes;
    std::unique_ptr<TextureLibrary> textures;
    std::unique_ptr<SceneDrawer> scene;
    std::unique_ptr<CanvasDrawer> canvases;

    // Builds it all for the window's context, writing with `font` (the game's own face unless
    // another is named); null with the reason when a shader fails.
    static std::unique_ptr<DrawingKit> create(const GlWindow& window, std::string* error,
                                              const FontFace& font = defaultFont());
    // Noto Sans CJK's Simplified Chinese face, where this build finds it.
    static FontFace defaultFont() { return {GlyphCache::kDefaultFontPath, GlyphCache::kDefaultFaceIndex}; }
};

}  // namespace jc
