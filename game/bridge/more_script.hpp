#pragma once
// The more-games button: domestic builds with a more-games page only.
#include "engine/engine.hpp"

namespace jc {

class MoreScript final : public Behaviour {
    JC_COMPONENT(MoreScript)
public:
    // Hides the button overseas, without a more-games page, or inside an application build.
    void Start() override;
    // Opens the more-games page.
    void clickMore();
};

}  // namespace jc
