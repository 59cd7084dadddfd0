#pragma once
// The town the levels are driven through, built from the town file: the snow field, the streets
// with their kerbs and markings, the houses with lit windows (some with string lights), the
// street lamps, snow banks, pines and the square with its Christmas tree.
#include "engine/engine.hpp"
#include "scenes/town_data.hpp"

#include <memory>

namespace jc::scenes {

// The snow field under the town: one plane with holes where the streets' paving covers it.
std::shared_ptr<const Mesh> townGround(const TownData& data);
// Builds the town under `town`; `groundY` is the height of the snow.
void buildTownScenery(Scene& s, GameObject& town, const TownData& data, float groundY);
// A house with its lit windows, its walls' collider and, if it has them, its string lights:
// chasing on the children's houses, steady on the rest of the town (a chase on every lit house
// would cost the frame more than everything else in the town together).
GameObject& addHouse(Scene& s, GameObject& parent, const std::string& name, const TownHouse& house, float groundY,
                     bool chasingLights = false);
// The corners of the area the town's roads cover.
std::pair<glm::vec2, glm::vec2> townExtent(const TownData& data);

}  // namespace jc::scenes
