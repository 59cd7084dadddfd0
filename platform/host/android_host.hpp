#pragma once
// The game's side of the publisher's host app: the calls the game makes, by class and method
// name, through the installed host. A call the host does not know raises a ScriptError, which
// stops the game operation that made it. The host's answers arrive as messages to the object
// named "ADManager" (ADManager's onVideoComplete, onVideoFailed, onVideoClose, onVideoShow,
// enterVivoGameCenterSucccess, zeltoExitGame).
#include "platform/host/host_app.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace jc {

struct AndroidHost {
    // A static method of the host class `hostClass`, with its arguments; no result.
    static void callStatic(const std::string& hostClass, std::string_view method, std::vector<HostArg> args = {});
    // An int-returning instance method of the app's current activity: "getGGtype",
    // "getLanguageType".
    static int activityInt(std::string_view method);
    // "getCountryCode" of a new country-code service object.
    static std::string countryCode();
};

}  // namespace jc
