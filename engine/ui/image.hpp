#pragma once
// UI pictures: an Image draws a sprite (by resource path) tinted by a colour, or a plain coloured
// rectangle when it has no sprite; a RawImage draws a texture, such as a camera's picture.
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/graphics/render_list.hpp"

#include <memory>
#include <string>

namespace jc {

struct Texture;
class Camera;

enum class ImageShape { Rectangle, Rounded, Circle };

class Image final : public Behaviour {
    JC_COMPONENT(Image)
public:
    std::string sprite;  // resource path; empty: a plain rectangle
    Color color = Color::white();
    ImageShape shape = ImageShape::Rounded;
    float fillAmount = 1.0f;    // radial/horizontal fill, 0..1
    bool raycastTarget = true;  // catches pointer presses
};

class RawImage final : public Drawable {
    JC_COMPONENT(RawImage)
public:
    RawImage() : Drawable(DrawableKind::Picture) {}
    std::shared_ptr<Texture> texture;
    Ref<Camera> camera;  // when set, shows what this camera sees
    Color color = Color::white();
};

}  // namespace jc
