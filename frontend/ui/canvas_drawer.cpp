#include "frontend/ui/canvas_drawer.hpp"

#include "game/state/player_settings.hpp"

#include "frontend/ui/ui_scale.hpp"
#include "platform/input/input_controls.hpp"

#include <glm/common.hpp>

#include <algorithm>

namespace jc {
namespace {

glm::vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The look of a control's picture in its state: darker the further it is held down, faded when
// it cannot be used.
glm::vec4 controlTint(const Button* button, glm::vec4 colour, float press) {
    if (button && !button->interactable)
        return glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(0.55f), 0.6f), colour.a * 0.6f);
    return glm::vec4(glm::vec3(colour) * (1.0f - 0.22f * press), colour.a);
}

// Round corners of about a sixth of the short side.
float cornerOf(const ScreenRect& r) { return std::min(r.w, r.h) / 6.0f; }

bool held(const Component& control) {
    if (const auto* button = dynamic_cast<const Button*>(&control)) return button->isPressed && button->canPress();
    if (const auto* trigger = dynamic_cast<const EventTrigger*>(&control)) return trigger->isHeld;
    return false;
}

// A held control sinks at once, and comes back up over this long once let go (seconds).
constexpr float kPressOut = 0.14f;
// How far a held button sinks, and how far a rising card starts below its place (canvas units).
constexpr float kPressSink = 3.0f;
constexpr float kRiseFrom = 28.0f;

HAlign horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return HAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HAlign::Right;
        default:
            return HAlign::Centre;
    }
}

VAlign vertical(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return VAlign::Top;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return VAlign::Bottom;
        default:
            return VAlign::Middle;
    }
}

}  // namespace

ScreenRect CanvasDrawer::toScreen(const Rect& r) const {
    return ScreenRect{r.x * scale_, height_ - (r.y + r.height) * scale_, r.width * scale_, r.height * scale_};
}

void CanvasDrawer::draw(Engine& engine, glm::ivec2 drawable, SceneDrawer& scene, std::vector<PointerTarget>& targets) {
    targets.clear();
    if (layout_) layout_->clear();
    height_ = static_cast<float>(drawable.y);
    now_ = engine.time().realtimeSinceStartup;
    if (presses_.capacity() == 0) presses_.reserve(16);
    updatePresses(engine.time().unscaledDeltaTime);
    look_ = Look{};
    std::vector<const GameObject*>& canvases = canvases_;
    canvases.clear();
    for (Scene* s : {engine.activeScene(), &engine.persistentScene()}) {
        if (!s) continue;
        for (const auto& root : s->roots())
            if (root->activeInHierarchy() && root->getComponent<Canvas>()) canvases.push_back(root.get());
    }
    // Stable without std::stable_sort's scratch buffer: a handful of canvases, placed one by one.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->getComponent<Canvas>()->sortingOrder <
                                        canvases[j - 1]->getComponent<Canvas>()->sortingOrder;
             --j)
            std::swap(canvases[j], canvases[j - 1]);
    for (const GameObject* canvasObject : canvases) {
        const Canvas& canvas = *canvasObject->getComponent<Canvas>();
        // The player's interface size scales the whole layout; the host's band keeps its own
        // height in pixels, as the host draws it.
        const float fitted = uiScaleFactor(drawable, canvas.referenceResolution);
        scale_ = fitted * PlayerSettings::of(engine).interfaceScale();
        const float band = kHostBandHeight * fitted / scale_;
        fullScreen_ = Rect{0, 0, static_cast<float>(drawable.x) / scale_, static_cast<float>(drawable.y) / scale_};
        safeArea_ = Rect{0, band, fullScreen_.width, fullScreen_.height - band};
        visit(*canvasObject, safeArea_, engine, scene, targets);
    }
}

void CanvasDrawer::visit(const GameObject& object, const Rect& parent, Engine& engine, SceneDrawer& scene,
                         std::vector<PointerTarget>& targets) {
    const RectTransform* layout = object.getComponent<RectTransform>();
    const Rect rect = layout ? layout->resolve(parent) : parent;
    // A picture over the whole area the UI is laid out in is a backdrop: it reaches the bottom
    // edge under the host's band too. What it holds stays in the area.
    const ScreenRect screen = toScreen(rect == safeArea_ ? fullScreen_ : rect);
    const Look outer = look_;
    if (const ShowMotion* motion = object.getComponent<ShowMotion>(); motion && motion->isActiveAndEnabled())
        applyMotion(*motion);
    Button* button = object.getComponent<Button>();
    if (button && !button->isActiveAndEnabled()) button = nullptr;
    EventTrigger* trigger = object.getComponent<EventTrigger>();
    if (trigger && !trigger->isActiveAndEnabled()) trigger = nullptr;
    const float press = button ? pressOf(*button) : trigger ? pressOf(*trigger) : 0.0f;
    const ScreenRect shown = drawn(screen);

    PointerTarget target;
    target.rect = screen;
    bool pressable = false;
    if (const Image* image = object.getComponent<Image>(); image && image->isActiveAndEnabled()) {
        drawImage(*image, shown, engine, button, button || trigger, press);
        pressable = image->raycastTarget;
        // A backdrop dims all that came before; a mostly opaque picture hides what lies under it.
        if (rect == safeArea_ && image->color.a > 0.3f)
            note(LaidOutElement::Kind::Backdrop, object, screen);
        else if (image->color.a >= 0.5f && !button)
            note(LaidOutElement::Kind::Picture, object, screen);
    }
    // What a held control holds (its caption, its icon) sinks with it.
    look_.offset.y += press * kPressSink * scale_;
    if (const RawImage* raw = object.getComponent<RawImage>(); raw && raw->isActiveAndEnabled())
        drawRawImage(*raw, screen, scene);
    if (drawInputs(object, screen, engine, target)) pressable = true;
    if (const Text* text = object.getComponent<Text>(); text && text->isActiveAndEnabled())
        drawText(*text, drawn(screen), screen, object);
    if (button) {
        target.button = Ref<Button>(button);
        pressable = true;
    }
    if (trigger) {
        target.trigger = Ref<EventTrigger>(trigger);
        pressable = true;
    }
    if (target.button || target.trigger || target.stick || target.slider)
        note(LaidOutElement::Kind::Control, object, screen);
    if (pressable) targets.push_back(target);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) visit(*child, rect, engine, scene, targets);
    look_ = outer;
}

void CanvasDrawer::drawRawImage(const RawImage& raw, const ScreenRect& screen, SceneDrawer& scene) {
    const glm::vec4 tint = faded(rgba(raw.color));
    if (const Camera* camera = raw.camera.get()) {
        scene.sizePicture(*camera, glm::ivec2(glm::max(glm::vec2(screen.w, screen.h), glm::vec2(1.0f))));
        // A picture's rows run bottom-up, as GL drew them.
        // Cleared to an opaque backdrop, a camera's picture stays opaque: its see-through
        // things blend over the backdrop, keeping its alpha.
        const bool opaque = camera->isActiveAndEnabled() && !camera->clearDepthOnly && camera->background.a >= 1.0f;
        if (const RenderTarget* picture = scene.picture(*camera))
            ui_.texture(drawn(screen), picture->texture(), {0, 1}, {1, 0}, tint, opaque);
    } else if (raw.texture) {
        if (const GpuTexture* tex = renderer_.gpuTexture(textures_.texture(*raw.texture)))
            ui_.texture(drawn(screen), *tex, {0, 0}, {1, 1}, tint);
    } else {
        ui_.fillRect(drawn(screen), tint);
    }
}

bool CanvasDrawer::drawInputs(const GameObject& object, const ScreenRect& screen, Engine& engine,
                              PointerTarget& target) {
    bool pressable = false;
    if (Slider* slider = object.getComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
        drawSlider(*slider, drawn(screen));
        if (slider->interactable) target.slider = Ref<Slider>(slider);
        pressable = true;
    }
    if (TouchJoystick* stick = object.getComponent<TouchJoystick>(); stick && stick->isActiveAndEnabled()) {
        drawStick(*stick, drawn(screen), engine);
        target.stick = Ref<TouchJoystick>(stick);
        pressable = true;
    }
    return pressable;
}

void CanvasDrawer::applyMotion(const ShowMotion& motion) {
    const float p = motion.progress(now_, finishedBefore_);
    if (p >= 1.0f) return;
    // Never quite invisible: the first frame already shows where the page is coming.
    look_.fade *= 0.3f + 0.7f * p;
    if (motion.kind == ShowKind::Rise) look_.offset.y += (1.0f - p) * kRiseFrom * scale_;
}

void CanvasDrawer::updatePresses(float dt) {
    for (size_t i = 0; i < presses_.size();) {
        PressLook& p = presses_[i];
        const Component* control = p.control.get();
        if (control && held(*control))
            p.amount = 1.0f;
        else
            p.amount = std::max(0.0f, p.amount - dt / kPressOut);
        if (!control || (p.amount <= 0.0f && !held(*control))) {
            p = presses_.back();
            presses_.pop_back();
        } else {
            ++i;
        }
    }
}

float CanvasDrawer::pressOf(Component& control) {
    for (const PressLook& p : presses_)
        if (p.control.get() == &control) return p.amount;
    if (!held(control)) return 0.0f;
    // Held since the last frame.
    presses_.push_back(PressLook{Ref<Component>(control), 1.0f});
    return 1.0f;
}

void CanvasDrawer::drawImage(const Image& image, const ScreenRect& rect, Engine& engine, const Button* button,
                             bool control, float press) {
    glm::vec4 colour = rgba(image.color);
    std::string label;
    const std::string* path = &image.sprite;
    if (button && !button->interactable && !button->spriteState.disabled.empty())
        path = &button->spriteState.disabled;
    else if (button && button->isPressed && !button->spriteState.pressed.empty())
        path = &button->spriteState.pressed;
    // A sprite of the scene's resources tints the shape; a picture of the UI's own ("ui/coin")
    // is drawn as it is.
    const AtlasSprite* picture = nullptr;
    if (!path->empty()) {
        if (const auto sprite = engine.resources().sprite(*path)) {
            colour *= glm::vec4(sprite->r, sprite->g, sprite->b, sprite->a);
            label = sprite->label;
        } else {
            picture = sprites_.find(*path);
        }
    }
    colour = faded(controlTint(button, colour, press));
    if (colour.a <= 0.0f) return;
    if (picture) {
        ui_.sprite(rect, *picture, colour);
        return;
    }
    drawShape(image, rect, colour, control, press);
    if (!label.empty()) {
        TextStyle style;
        style.size = std::max(8.0f, std::min(rect.h * 0.35f, rect.w * 0.2f));
        style.hAlign = HAlign::Centre;
        style.vAlign = VAlign::Middle;
        style.colour = faded(style.colour);
        ui_.text(rect, label, style);
    }
}

void CanvasDrawer::drawShape(const Image& image, const ScreenRect& rect, glm::vec4 colour, bool control, float press) {
    // A partly filled picture (a progress bar) shows its left part.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const bool partial = fill < 1.0f;
    if (partial) ui_.pushClip(ScreenRect{rect.x, rect.y, rect.w * fill, rect.h});
    // Controls stand raised off the screen on a soft shadow, and so do the opaque cards.
    const bool raised = image.shape != ImageShape::Rectangle && (control || colour.a >= 0.9f);
    switch (image.shape) {
        case ImageShape::Rectangle:
            ui_.fillRect(rect, colour);
            break;
        case ImageShape::Circle:
            if (raised) {
                drawRaised(rect, colour, true, press);
            } else if (const AtlasSprite* circle = sprites_.find("ui/circle")) {
                ui_.sprite(rect, *circle, colour);
            }
            break;
        case ImageShape::Rounded:
            if (raised) {
                drawRaised(rect, colour, false, control ? press : -1.0f);
            } else if (const AtlasSprite* rounded = sprites_.find("ui/rounded")) {
                ui_.slicedSprite(rect, *rounded, colour, std::min(cornerOf(rect) / rounded->border.x, scale_));
            }
            break;
    }
    if (partial) ui_.popClip();
}

// A control's face over its shadow; held down (`press` 0 to 1) it sinks toward the screen, its
// shadow drawing in. A card (`press` < 0) has the shadow and a flat face.
void CanvasDrawer::drawRaised(const ScreenRect& rect, glm::vec4 colour, bool round, float press) {
    const bool card = press < 0.0f;
    press = std::max(press, 0.0f);
    const AtlasSprite* shadow =
        sprites_.find(round ? SpriteRegistry::kRoundButtonShadow : SpriteRegistry::kButtonShadow);
    const AtlasSprite* face = sprites_.find(card    ? "ui/rounded"
                                            : round ? SpriteRegistry::kRoundButtonFace
                                                    : SpriteRegistry::kButtonFace);
    if (!shadow || !face) return;
    // Sliced pictures keep corners of a sixth of the short side on a card and a quarter on a
    // control, never more than the sprite's own at this scale; the shadow's blur grows with them.
    const float corner = card ? cornerOf(rect) : std::min(rect.w, rect.h) / 4.0f;
    const float borderScale = round ? 1.0f : std::min(corner / face->border.x, scale_);
    const float blur = SpriteRegistry::kShadowBlur * (round ? rect.w / 64.0f : borderScale);
    const float drop = (card ? 6.0f : 4.0f - 3.0f * press) * scale_;
    const ScreenRect under{rect.x - blur, rect.y - blur + drop, rect.w + 2.0f * blur, rect.h + 2.0f * blur};
    const glm::vec4 shade(0.0f, 0.0f, 0.0f, colour.a * (card ? 0.5f : 0.45f - 0.25f * press));
    if (round)
        ui_.sprite(under, *shadow, shade);
    else
        ui_.slicedSprite(under, *shadow, shade, borderScale);
    // Held, the face shrinks a little about its middle and sinks.
    const float shrink = 0.04f * press;
    const ScreenRect body{rect.x + rect.w * shrink * 0.5f,
                          rect.y + rect.h * shrink * 0.5f + press * kPressSink * scale_, rect.w * (1.0f - shrink),
                          rect.h * (1.0f - shrink)};
    if (round)
        ui_.sprite(body, *face, colour);
    else
        ui_.slicedSprite(body, *face, colour, borderScale);
}

void CanvasDrawer::note(LaidOutElement::Kind kind, const GameObject& object, const ScreenRect& rect, std::string text,
                        bool cutWord) {
    if (layout_) layout_->push_back(LaidOutElement{kind, object.path(), rect, std::move(text), cutWord});
}

void CanvasDrawer::drawText(const Text& text, const ScreenRect& rect, const ScreenRect& laidOut,
                            const GameObject& object) {
    if (text.text.empty()) return;
    TextStyle style;
    style.size = static_cast<float>(std::max(text.fontSize, 1)) * scale_;
    style.colour = faded(rgba(text.color));
    style.hAlign = horizontal(text.alignment);
    style.vAlign = vertical(text.alignment);
    // A label too long for its box (a longer translation, a word that will not wrap) shrinks
    // to fit rather than cutting a word in two or spilling over its neighbours.
    style = ui_.fitted(rect, text.text, style);
    if (layout_) {
        const LaidOutText laid = ui_.layOut(laidOut, text.text, style);
        note(LaidOutElement::Kind::Text, object, laid.box, text.text, laid.cutWord);
    }
    // The shadows and the thickening pass are the same text again: recorded once.
    if (text.shadow && !text.outline) {
        ui_.holdRecording(true);
        TextStyle shadow = style;
        shadow.colour = glm::vec4(0, 0, 0, style.colour.a * 0.3f);
        const float d = std::max(1.0f, 2.0f * scale_);
        ui_.text(ScreenRect{rect.x, rect.y + d, rect.w, rect.h}, text.text, shadow);
        ui_.holdRecording(false);
    }
    if (text.outline) {
        ui_.holdRecording(true);
        TextStyle shadow = style;
        shadow.colour = glm::vec4(0, 0, 0, style.colour.a * 0.8f);
        const float d = std::max(1.0f, 1.5f * scale_);
        for (const glm::vec2 off : {glm::vec2(-d, 0), glm::vec2(d, 0), glm::vec2(0, -d), glm::vec2(0, d)})
            ui_.text(ScreenRect{rect.x + off.x, rect.y + off.y, rect.w, rect.h}, text.text, shadow);
        ui_.holdRecording(false);
    }
    ui_.text(rect, text.text, style);
    // The face has no bold weight in this file; a second pass a pixel over thickens the strokes.
    if (text.bold) {
        ui_.holdRecording(true);
        ui_.text(ScreenRect{rect.x + 1.0f, rect.y, rect.w, rect.h}, text.text, style);
        ui_.holdRecording(false);
    }
}

void CanvasDrawer::drawStick(const TouchJoystick& stick, const ScreenRect& rect, Engine& engine) {
    const AtlasSprite* circle = sprites_.find("ui/circle");
    if (!circle) return;
    const InputControls& controls = engine.extension<InputControls>();
    const glm::vec2 axes(controls.axis(stick.controller, "Horizontal"), controls.axis(stick.controller, "Vertical"));
    ui_.sprite(rect, *circle, faded({0.1f, 0.12f, 0.18f, 0.35f}));
    const glm::vec2 knob(rect.w * 0.4f, rect.h * 0.4f);
    const glm::vec2 centre(rect.x + rect.w * 0.5f + axes.x * (rect.w - knob.x) * 0.5f,
                           rect.y + rect.h * 0.5f - axes.y * (rect.h - knob.y) * 0.5f);
    ui_.sprite(ScreenRect{centre.x - knob.x * 0.5f, centre.y - knob.y * 0.5f, knob.x, knob.y}, *circle,
               faded({1.0f, 1.0f, 1.0f, 0.8f}));
}

void CanvasDrawer::drawSlider(const Slider& slider, const ScreenRect& rect) {
    const float span = slider.maxValue - slider.minValue;
    const float t = span > 0.0f ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    const float trackHeight = std::max(4.0f, rect.h * 0.3f);
    const ScreenRect track{rect.x, rect.y + (rect.h - trackHeight) * 0.5f, rect.w, trackHeight};
    const float alpha = (slider.interactable ? 1.0f : 0.5f) * look_.fade;
    ui_.roundedRect(track, trackHeight * 0.5f, {0.15f, 0.17f, 0.22f, 0.85f * alpha});
    ui_.roundedRect(ScreenRect{track.x, track.y, track.w * t, track.h}, trackHeight * 0.5f,
                    {0.95f, 0.75f, 0.2f, alpha});
    const float knob = rect.h;
    if (const AtlasSprite* circle = sprites_.find("ui/circle"))
        ui_.sprite(ScreenRect{rect.x + rect.w * t - knob * 0.5f, rect.y, knob, knob}, *circle, {1, 1, 1, alpha});
}

}  // namespace jc
