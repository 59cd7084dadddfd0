#pragma once
// A horizontal slider with a value between min and max.
#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"

namespace jc {

class Slider final : public Behaviour {
    JC_COMPONENT(Slider)
public:
    float minValue = 0, maxValue = 1;
    bool interactable = true;
    std::vector<Binding> onValueChanged;  // each binding gets the new value as argument

    float value() const { return value_; }
    // Clamps to min..max and runs the bindings when the value changes.
    void setValue(float v);

private:
    float value_ = 0;
};

}  // namespace jc
