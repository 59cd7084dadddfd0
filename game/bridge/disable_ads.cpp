#include "game/bridge/disable_ads.hpp"

namespace jc {

JC_NO_METHODS(disableAds)

}  // namespace jc
