#pragma once
// The loader of the scene "Load": announces the build's version to analytics when created and
// opens the menu just before its first frame, so "Load" is on screen for a single frame.
#include "engine/engine.hpp"

namespace jc {

class LoadMenu final : public Behaviour {
    JC_COMPONENT(LoadMenu)
public:
    void Awake() override;
    void Start() override;
};

} // namespace jc
