#pragma once
// The menu's share button: while the device is online, each press pays 50 coins and opens the
// system's share sheet with the subject and text the scene sets. Offline it does nothing.
#include "engine/engine.hpp"

#include <string>

namespace jc {

class ShareAndRate final : public Behaviour {
    JC_COMPONENT(ShareAndRate)
public:
    std::string subject;  // subject line of the shared message
    std::string URL;      // its body text

    static constexpr int kShareCoins = 50;

    void OnAndroidTextSharingClick();
    // Builds the share request at the end of the frame and starts the chooser.
    Routine ShareAndroidText();
};

}  // namespace jc
