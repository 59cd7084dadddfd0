#pragma once
// The level scene's best run: the records of the level being played and the ghost's cart,
// wired to the level controller and its canvas.
#include "scenes/level_data.hpp"
#include "scenes/level_hud.hpp"

namespace jc {
class BestRun;
}

namespace jc::scenes {

// Builds the best run of mode `mode` level `level` (its clock and the file's star rule) and the
// ghost's translucent cart, which has no collider and no body: it is drawn, never simulated.
BestRun& buildBestRun(Scene& s, const LevelData& data, int mode, int level, const Ref<GameObject>& clock,
                      const LevelHud& hud);

}  // namespace jc::scenes
