#pragma once
// The claim panel's offer in the classic menu: a rewarded video for 100 coins. The coins come
// from the menu controller's SPVideo100 once the host reports the video watched to the end.
#include "engine/engine.hpp"

namespace jc {

class CoinVideo final : public Behaviour {
    JC_COMPONENT(CoinVideo)
public:
    void Watch();  // asks the bridge for a rewarded video
};

}  // namespace jc
