#pragma once
// Buttons and pointer events. A binding names a method of a component's method table, with an
// optional argument, as a scene sets it; runtime listeners are plain callables. A press reacts
// at once (pressed look) and acts on release over the button, as on any touch screen.
#include "engine/core/component.hpp"
#include "engine/core/method_table.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <string>
#include <vector>

namespace jc {

struct Binding {
    Ref<Component> target;
    std::string method;
    Arg arg;
};

// Runs the bindings in order, each inside the error boundary; an empty target is logged.
void runBindings(const std::vector<Binding>& bindings, std::string_view what);

// How a button shows its states: by tinting its image, or by the state sprites below. The
// frontend draws the pressed and disabled sprites whenever they are set.
enum class ButtonTransition { ColorTint, SpriteSwap };

struct SpriteState {
    std::string highlighted, pressed, disabled;
};

class Button final : public Behaviour {
    JC_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<Binding> onClick;
    std::vector<std::function<void()>> listeners;
    ButtonTransition transition = ButtonTransition::ColorTint;
    SpriteState spriteState;
    bool isPressed = false;  // held down right now (for the pressed look)
    std::string clickSound;  // a clip played once on each click; empty: silent
    float clickVolume = 1.0f;

    void bind(Component& target, std::string method, Arg arg = {}) {
        onClick.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
    }
    void addListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
    // Ignored unless the button is active, enabled and interactable.
    bool canPress() const { return isActiveAndEnabled() && interactable; }
    void pointerDown();
    void pointerUp(bool inside);
    // A whole tap: down, then up over the button. False when the button ignored it.
    bool press();
};

// Pointer down/up bindings on any UI element: the race and brake pedals.
class EventTrigger final : public Behaviour {
    JC_COMPONENT(EventTrigger)
public:
    std::vector<Binding> onPointerDown;
    std::vector<Binding> onPointerUp;
    bool isHeld = false;

    void pointerDown();
    void pointerUp();
};

}  // namespace jc
