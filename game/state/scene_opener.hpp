#pragma once
// A button's way to another scene: `Open(name)` loads it at the end of the frame (the walking
// round's way back to the menu, the menu's way into the walking round).
#include "engine/engine.hpp"

#include <string>

namespace jc {

class SceneOpener final : public Behaviour {
    JC_COMPONENT(SceneOpener)
public:
    void Open(const std::string& scene);
};

}  // namespace jc
