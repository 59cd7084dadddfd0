#pragma once
// Translates the hierarchy it sits on through the language manager, once, at start.
#include "engine/engine.hpp"

namespace jc {

class TranslateObject final : public Behaviour {
    JC_COMPONENT(TranslateObject)
public:
    // Translates its own object and everything under it; nothing without a manager.
    void Start() override;
};

}  // namespace jc
