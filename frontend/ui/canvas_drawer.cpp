#include "frontend/ui/canvas_drawer.hpp"

#include "game/state/player_settings.hpp"

#include "frontend/ui/ui_scale.hpp"
#include "platform/input/input_controls.hpp"

#include <glm/common.hpp>

#include <algorithm>

namespace jc {
namespace {

glm::vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The look of a button's picture in its state: darker while held, faded when it cannot be used.
glm::vec4 buttonTint(const Button* button, glm::vec4 colour) {
    if (!button) return colour;
    if (!button->interactable) return glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(0.55f), 0.6f), colour.a * 0.6f);
    if (button->isPressed) return glm::vec4(glm::vec3(colour) * 0.75f, colour.a);
    return colour;
}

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
    Button* button = object.getComponent<Button>();
    if (button && !button->isActiveAndEnabled()) button = nullptr;

    PointerTarget target;
    target.rect = screen;
    bool pressable = false;
    if (const Image* image = object.getComponent<Image>(); image && image->isActiveAndEnabled()) {
        drawImage(*image, screen, engine, button);
        pressable = image->raycastTarget;
        // A backdrop dims all that came before; a mostly opaque picture hides what lies under it.
        if (rect == safeArea_ && image->color.a > 0.3f)
            note(LaidOutElement::Kind::Backdrop, object, screen);
        else if (image->color.a >= 0.5f && !button)
            note(LaidOutElement::Kind::Picture, object, screen);
    }
    if (const RawImage* raw = object.getComponent<RawImage>(); raw && raw->isActiveAndEnabled()) {
        const glm::vec4 tint = rgba(raw->color);
        if (const Camera* camera = raw->camera.get()) {
            scene.sizePicture(*camera, glm::ivec2(glm::max(glm::vec2(screen.w, screen.h), glm::vec2(1.0f))));
            // A picture's rows run bottom-up, as GL drew them.
            if (const RenderTarget* picture = scene.picture(*camera))
                ui_.texture(screen, picture->texture(), {0, 1}, {1, 0}, tint);
        } else if (raw->texture) {
            if (const GpuTexture* tex = renderer_.gpuTexture(textures_.texture(*raw->texture)))
                ui_.texture(screen, *tex, {0, 0}, {1, 1}, tint);
        } else {
            ui_.fillRect(screen, tint);
        }
    }
    if (Slider* slider = object.getComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
        drawSlider(*slider, screen);
        if (slider->interactable) target.slider = Ref<Slider>(slider);
        pressable = true;
    }
    if (TouchJoystick* stick = object.getComponent<TouchJoystick>(); stick && stick->isActiveAndEnabled()) {
        drawStick(*stick, screen, engine);
        target.stick = Ref<TouchJoystick>(stick);
        pressable = true;
    }
    if (const Text* text = object.getComponent<Text>(); text && text->isActiveAndEnabled())
        drawText(*text, screen, object);
    if (button) {
        target.button = Ref<Button>(button);
        pressable = true;
    }
    if (EventTrigger* trigger = object.getComponent<EventTrigger>(); trigger && trigger->isActiveAndEnabled()) {
        target.trigger = Ref<EventTrigger>(trigger);
        pressable = true;
    }
    if (target.button || target.trigger || target.stick || target.slider)
        note(LaidOutElement::Kind::Control, object, screen);
    if (pressable) targets.push_back(target);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) visit(*child, rect, engine, scene, targets);
}

void CanvasDrawer::drawImage(const Image& image, const ScreenRect& rect, Engine& engine, const Button* button) {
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
    colour = buttonTint(button, colour);
    if (colour.a <= 0.0f) return;
    if (picture) {
        ui_.sprite(rect, *picture, colour);
        return;
    }
    // A partly filled picture (a progress bar) shows its left part.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const bool partial = fill < 1.0f;
    if (partial) ui_.pushClip(ScreenRect{rect.x, rect.y, rect.w * fill, rect.h});
    switch (image.shape) {
        case ImageShape::Rectangle:
            ui_.fillRect(rect, colour);
            break;
        case ImageShape::Circle:
            if (const AtlasSprite* circle = sprites_.find("ui/circle")) ui_.sprite(rect, *circle, colour);
            break;
        case ImageShape::Rounded:
            if (const AtlasSprite* rounded = sprites_.find("ui/rounded")) {
                // Corners of about a sixth of the short side, but never more than the sprite's own.
                const float corner = std::min(rect.w, rect.h) / 6.0f;
                ui_.slicedSprite(rect, *rounded, colour, std::min(corner / rounded->border.x, 1.0f * scale_));
            }
            break;
    }
    if (partial) ui_.popClip();
    if (!label.empty()) {
        TextStyle style;
        style.size = std::max(8.0f, std::min(rect.h * 0.35f, rect.w * 0.2f));
        style.hAlign = HAlign::Centre;
        style.vAlign = VAlign::Middle;
        ui_.text(rect, label, style);
    }
}

void CanvasDrawer::note(LaidOutElement::Kind kind, const GameObject& object, const ScreenRect& rect, std::string text,
                        bool cutWord) {
    if (layout_) layout_->push_back(LaidOutElement{kind, object.path(), rect, std::move(text), cutWord});
}

void CanvasDrawer::drawText(const Text& text, const ScreenRect& rect, const GameObject& object) {
    if (text.text.empty()) return;
    TextStyle style;
    style.size = static_cast<float>(std::max(text.fontSize, 1)) * scale_;
    style.colour = rgba(text.color);
    style.hAlign = horizontal(text.alignment);
    style.vAlign = vertical(text.alignment);
    // A label too long for its box (a longer translation, a word that will not wrap) shrinks
    // to fit rather than cutting a word in two or spilling over its neighbours.
    style = ui_.fitted(rect, text.text, style);
    if (layout_) {
        const LaidOutText laid = ui_.layOut(rect, text.text, style);
        note(LaidOutElement::Kind::Text, object, laid.box, text.text, laid.cutWord);
    }
    // The shadow and the thickening pass are the same text again: recorded once.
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
    ui_.sprite(rect, *circle, {0.1f, 0.12f, 0.18f, 0.35f});
    const glm::vec2 knob(rect.w * 0.4f, rect.h * 0.4f);
    const glm::vec2 centre(rect.x + rect.w * 0.5f + axes.x * (rect.w - knob.x) * 0.5f,
                           rect.y + rect.h * 0.5f - axes.y * (rect.h - knob.y) * 0.5f);
    ui_.sprite(ScreenRect{centre.x - knob.x * 0.5f, centre.y - knob.y * 0.5f, knob.x, knob.y}, *circle,
               {1.0f, 1.0f, 1.0f, 0.8f});
}

void CanvasDrawer::drawSlider(const Slider& slider, const ScreenRect& rect) {
    const float span = slider.maxValue - slider.minValue;
    const float t = span > 0.0f ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    const float trackHeight = std::max(4.0f, rect.h * 0.3f);
    const ScreenRect track{rect.x, rect.y + (rect.h - trackHeight) * 0.5f, rect.w, trackHeight};
    const float alpha = slider.interactable ? 1.0f : 0.5f;
    ui_.roundedRect(track, trackHeight * 0.5f, {0.15f, 0.17f, 0.22f, 0.85f * alpha});
    ui_.roundedRect(ScreenRect{track.x, track.y, track.w * t, track.h}, trackHeight * 0.5f,
                    {0.95f, 0.75f, 0.2f, alpha});
    const float knob = rect.h;
    if (const AtlasSprite* circle = sprites_.find("ui/circle"))
        ui_.sprite(ScreenRect{rect.x + rect.w * t - knob * 0.5f, rect.y, knob, knob}, *circle, {1, 1, 1, alpha});
}

}  // namespace jc
