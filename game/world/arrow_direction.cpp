#include "game/world/arrow_direction.hpp"

namespace jc {

Ref<ArrowDirection> ArrowDirection::Instance;

JC_METHODS(ArrowDirection, JC_METHOD(ArrowDirection, ArrowOn), JC_METHOD(ArrowDirection, ArrowOn2))

void ArrowDirection::Start() { Instance = this; }

void ArrowDirection::ArrowOn() { Arrows[engine().store().getInt("LevelIndex")]->setActive(true); }

void ArrowDirection::ArrowOn2() { Arrows[1]->setActive(true); }

}  // namespace jc
