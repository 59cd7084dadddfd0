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
// What a frame laid out where, in drawing order, for the checks that nothing a player must see or
// press is hidden: each text's ink, each control, each mostly opaque picture, and each backdrop
// that covers what came before.
struct LaidOutElement {
    enum class Kind { Text, Control, Picture, Backdrop };
    Kind kind = Kind::Text;
    std::string path;  // the object's path in its scene
    ScreenRect rect;   // a text: the box its lines fill
    std::string text;
    bool cutWord = false;
};

class CanvasDrawer {
public:
    CanvasDrawer(UiRenderer& ui, SpriteRegistry& sprites, Renderer& renderer, TextureLibrary& textures)
        : ui_(ui), sprites_(sprites), renderer_(renderer), textures_(textures) {}

    // Draws the canvases and lists what can be pressed, the top-most last.
    void draw(Engine& engine, glm::ivec2 drawable, SceneDrawer& scene, std::vector<PointerTarget>& targets);
    // While set, every later draw lists what it laid out here (cleared at each draw).
    void recordLayout(std::vector<LaidOutElement>* out) { layout_ = out; }
    // A press came (a tap, a key): pages and cards still moving in show where they stop.
    void finishMotions() { finishedBefore_ = now_; }

private:
    // How a part of the tree is drawn away from where it is laid out: moved (window pixels) and
    // faded, while a page or card moves in and while a button is held down. What takes presses
    // and what the layout checks see stay where the layout puts them.
    struct Look {
        glm::vec2 offset{0.0f};
        float fade = 1.0f;
    };
    // A control held down, or let go a moment ago, with how far it has sunk (0 to 1).
    struct PressLook {
        Ref<Component> control;
        float amount = 0.0f;
    };
    void visit(const GameObject& object, const Rect& parent, Engine& engine, SceneDrawer& scene,
               std::vector<PointerTarget>& targets);
    ScreenRect toScreen(const Rect& r) const;
    ScreenRect drawn(const ScreenRect& r) const {
        return ScreenRect{r.x + look_.offset.x, r.y + look_.offset.y, r.w, r.h};
    }
    glm::vec4 faded(glm::vec4 colour) const { return glm::vec4(glm::vec3(colour), colour.a * look_.fade); }
    void applyMotion(const ShowMotion& motion);
    void updatePresses(float dt);
    float pressOf(Component& control);
    void drawImage(const Image& image, const ScreenRect& rect, Engine& engine, const Button* button, bool control,
                   float press);
    void drawRaised(const ScreenRect& rect, glm::vec4 colour, bool round, float press);
    // The image's shape in its final colour, raised when it is a control or an opaque card.
    void drawShape(const Image& image, const ScreenRect& rect, glm::vec4 colour, bool control, float press);
    // A camera's picture, a texture or a plain fill.
    void drawRawImage(const RawImage& raw, const ScreenRect& screen, SceneDrawer& scene);
    // The object's slider and joystick, made pointer targets; whether it has either.
    bool drawInputs(const GameObject& object, const ScreenRect& screen, Engine& engine, PointerTarget& target);
    void drawText(const Text& text, const ScreenRect& rect, const ScreenRect& laidOut, const GameObject& object);
    void note(LaidOutElement::Kind kind, const GameObject& object, const ScreenRect& rect, std::string text = {},
              bool cutWord = false);
    void drawSlider(const Slider& slider, const ScreenRect& rect);
    void drawStick(const TouchJoystick& stick, const ScreenRect& rect, Engine& engine);

    UiRenderer& ui_;
    SpriteRegistry& sprites_;
    Renderer& renderer_;
    TextureLibrary& textures_;
    float scale_ = 1.0f;
    float height_ = 0.0f;
    Rect fullScreen_;  // the canvas's whole screen, in its units
    Rect safeArea_;    // the part above the host's band, where the UI is laid out
    std::vector<LaidOutElement>* layout_ = nullptr;
    std::vector<const GameObject*> canvases_;  // this frame's, kept for their storage
    Look look_;
    std::vector<PressLook> presses_;  // storage kept from frame to frame: a steady frame allocates nothing
    double now_ = 0.0;                // real time of the frame being drawn
    double finishedBefore_ = -1.0e9;  // motions shown before this have finished
};

}  // namespace jc
