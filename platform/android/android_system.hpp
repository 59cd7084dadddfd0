#pragma once
// The Android system services the game calls directly: the handler for web addresses, the
// runtime exit, network reachability and the share sheet. Game code asks isAndroid() first where
// a service exists only there (the runtime exit), exactly as on the phone; every backend answers
// every operation, so nothing off Android can fail for want of one.
#include "platform/android/intent.hpp"

#include <string>

namespace jc {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class AndroidSystem {
public:
    virtual ~AndroidSystem() = default;

    // True only when the game runs on an Android phone.
    virtual bool isAndroid() const = 0;
    // Hands a web address to the system's handler (the browser).
    virtual void openUrl(const std::string& url) = 0;
    // Leaves the game with a status: on Android the activity finishes and the game's loop ends
    // after this frame; nothing elsewhere.
    virtual void systemExit(int status) = 0;
    // Whether, and how, the device can reach the internet.
    virtual NetworkReachability internetReachability() = 0;
    // Starts a chooser from the host activity: the share sheet.
    virtual void startActivity(const ChooserIntent& chooser) = 0;

    // The installed services, or headless ones: not Android, offline, addresses and shares
    // only logged.
    static AndroidSystem& current();
    // Installs services (not owned); null goes back to the headless ones.
    static void setCurrent(AndroidSystem* system);
};

}  // namespace jc
