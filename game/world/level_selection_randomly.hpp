#pragma once
// Shows one of the scene's variants at random: one of the first nine (a tenth or later is never
// chosen); the others stay as the scene has them.
//
// Hooks: Start picks and shows.
#include "engine/engine.hpp"

namespace jc {

class LevelSelectionRandomly final : public Behaviour {
    JC_COMPONENT(LevelSelectionRandomly)
public:
    Array<Ref<GameObject>> Levels;  // the variants, nine or more
    int index = 0;                  // the variant chosen

    void Start() override;
};

}  // namespace jc
