#pragma once
// On a label: translates its hierarchy through the language manager at every activation.
#include "engine/engine.hpp"

namespace jc {

class TranslateObject_enable final : public Behaviour {
    JC_COMPONENT(TranslateObject_enable)
public:
    // Logs its label's text, then translates its own object and everything under it.
    void OnEnable() override;
};

}  // namespace jc
