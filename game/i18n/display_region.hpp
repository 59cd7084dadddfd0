#pragma once
// Whether the game shows Chinese follows the ad bridge's domestic mode (ADManager's isGuoNei).
// The bridge hands over its flag as it wakes, for as long as it lives; while no bridge is alive
// there is no display language yet. The bridge sits above the texts it shows, so the texts reach
// its flag only through here.
#include "engine/core/component.hpp"

#include <optional>

namespace jc {

class DisplayRegion {
public:
    // The bridge's domestic flag now; nothing while no bridge is alive.
    static std::optional<bool> domestic() {
        if (!bridge_) return std::nullopt;
        return *flag_;
    }
    // From now on `flag`, a field of `bridge`, decides, until `bridge` is destroyed.
    static void follow(Component& bridge, const bool& flag) {
        bridge_ = Ref<Component>(&bridge);
        flag_ = &flag;
    }

private:
    static inline Ref<Component> bridge_;
    static inline const bool* flag_ = nullptr;
};

}  // namespace jc
