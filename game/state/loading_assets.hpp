#pragma once
// The start-up scene's loader: one second after it is created it opens the scene "Load".
#include "engine/engine.hpp"

namespace jc {

class LoadingAssets final : public Behaviour {
    JC_COMPONENT(LoadingAssets)
public:
    void Awake() override;
    // Loads the scene "Load"; run by the timed call "Load".
    void Load();
};

}  // namespace jc
