#pragma once
// The loader of the scene "Load": announces the build's version to analytics when created and
// opens the menu just before its first frame, so "Load" is on screen for a single frame. The
// classic build opens its own single scene instead of the menu.
#include "engine/engine.hpp"

#include <string>

namespace jc {

class LoadMenu final : public Behaviour {
    JC_COMPONENT(LoadMenu)
public:
    std::string menuScene = "MainMenu";  // the scene opened after the start-up chain

    void Awake() override;
    void Start() override;
};

}  // namespace jc
