#include "game/world/traffic_paths.hpp"

namespace jc {

JC_NO_METHODS(TrafficPaths)

}  // namespace jc
