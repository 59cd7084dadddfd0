#pragma once
// The desktop's stand-ins for the Android services: web addresses open with xdg-open, started
// through exec with an argument vector (never a shell); the share sheet copies the shared text
// to the clipboard and says so in a toast; the network is reachable when any interface besides
// loopback is up; the runtime exit does nothing, as it is not Android. The launcher, clipboard,
// toast and interface list are injectable, so tests record instead of spawning.
#include "platform/android/android_system.hpp"

#include <functional>
#include <string>
#include <vector>

namespace jc {

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
};

struct DesktopSystemOptions {
    // Starts a program by argument vector; false when it could not. Default: posix_spawnp, the
    // child reaped in the background.
    std::function<bool(const std::vector<std::string>& argv)> launch;
    // Puts text on the clipboard (the frontend's); none: the text is only kept in clipboard().
    std::function<void(const std::string& text)> setClipboard;
    // Shows a short notice to the player (the desktop host's toasts); none: logged.
    std::function<void(const std::string& text)> toast;
    // Lists the machine's network interfaces. Default: getifaddrs.
    std::function<std::vector<NetworkInterface>()> interfaces;
};

class DesktopSystem final : public AndroidSystem {
public:
    explicit DesktopSystem(DesktopSystemOptions options = {});

    bool isAndroid() const override { return false; }
    void openUrl(const std::string& url) override;
    void systemExit(int status) override;
    NetworkReachability internetReachability() override;
    void startActivity(const ChooserIntent& chooser) override;

    // The text the last share put on the clipboard.
    const std::string& clipboard() const { return clipboard_; }

private:
    DesktopSystemOptions options_;
    std::string clipboard_;
};

// Reachable over the local network when any interface besides loopback is up.
NetworkReachability reachabilityOf(const std::vector<NetworkInterface>& interfaces);
// The machine's interfaces, from getifaddrs.
std::vector<NetworkInterface> systemInterfaces();
// Starts argv[0] (searched on PATH) with those arguments, stdin from /dev/null, without a shell;
// a background thread reaps it. False when it could not be started.
bool spawnDetached(const std::vector<std::string>& argv);

}  // namespace jc
