/*
 * Draws once, at Start, an index from 0 to 8 (the range leaves out 9) and keeps it in index.
 */
#include "game/world/level_selection_randomly.hpp"

namespace jc {

JC_NO_METHODS(LevelSelectionRandomly)

void LevelSelectionRandomly::Start() {
    index = Random::range(0, 9);
    Levels[index]->setActive(true);
}

}  // namespace jc
