#pragma once
// The privacy-policy button: domestic builds only.
#include "engine/engine.hpp"

namespace jc {

class YszcScripte final : public Behaviour {
    JC_COMPONENT(YszcScripte)
public:
    // Hides the button overseas.
    void Start() override;
    // Opens the privacy policy.
    void clickMore();
};

}  // namespace jc
