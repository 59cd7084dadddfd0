#pragma once

#include "engine/engine.hpp"
#include "frontend/input/pointer_target.hpp"
#include "frontend/scene/scene_drawer.hpp"
#include "frontend/scene/texture_library.hpp"
#include "frontend/ui/sprite_registry.hpp"
#include "frontend/ui/ui_renderer.hpp"
#include "platform/input/touch_joystick.hpp"

#include <vector>

namespace jc {

// Draws the engine's UI model over the 3D view: every active canvas, lowest sorting order
// first, each element's picture before its children. Layout is in the canvas's reference
// units (1280×720), scaled to the window by one factor; rectangles count y upward from the
// bottom-left in the model and downward from the top-left on screen.
class CanvasDrawer {
public:
    CanvasDrawer(UiRenderer& ui, SpriteRegistry& sprites, Renderer& renderer, TextureLibrary& textures)
        : ui_(ui), sprites_(sprites), renderer_(renderer), textures_(textures) {}

    // Draws the canvases and lists what can be pressed, the top-most last.
    void draw(Engine& engine, glm::ivec2 drawable, SceneDrawer& scene, std::vector<PointerTarget>& targets);

private:
    void visit(const GameObject& object, const Rect& parent, Engine& engine, SceneDrawer& scene,
               std::vector<PointerTarget>& targets);
    ScreenRect toScreen(const Rect& r) const;
    void drawImage(const Image& image, const ScreenRect& rect, Engine& engine, const Button* button);
    void drawText(const Text& text, const ScreenRect& rect);
    void drawSlider(const Slider& slider, const ScreenRect& rect);
    void drawStick(const TouchJoystick& stick, const ScreenRect& rect, Engine& engine);

    UiRenderer& ui_;
    SpriteRegistry& sprites_;
    Renderer& renderer_;
    TextureLibrary& textures_;
    float scale_ = 1.0f;
    float height_ = 0.0f;
    std::vector<const GameObject*> canvases_;  // this frame's, kept for their storage
};

}  // namespace jc
