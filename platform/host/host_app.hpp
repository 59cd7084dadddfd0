#pragma once
// The publisher's host app, as the game reaches it: calls by target, class and method name with
// 32-bit integer and string arguments, and messages that the host sends back to the scene object
// named "ADManager" on the main thread. A host answers only the calls it knows; anything else
// raises a ScriptError, which stops the game operation that made the call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jc {

// The host class every forwarded request goes to, unless the bridge is told another.
inline constexpr std::string_view kDefaultHostClass = "com.game.common.ZeltoMainActivity";
// The small country-code service, made fresh for each query.
inline constexpr std::string_view kCountryCodeClass = "com.tool.countrycode.AcquireCountryCode";
// The scene object the host's messages go to.
inline constexpr std::string_view kBridgeObjectName = "ADManager";
// The publisher's banner strip, in UI units of the 1280×720 reference screen: centred on the
// bottom edge, over whatever the game draws there.
inline constexpr float kBannerWidth = 728, kBannerHeight = 90;

enum class HostTarget {
    StaticMethod,     // a static method of the named class
    CurrentActivity,  // an instance method of the app's current activity (no class name)
    NewInstance,      // an instance method of a new object of the named class
};

// An argument: a 32-bit integer or a string, which may be null.
using HostArg = std::variant<std::int32_t, std::optional<std::string>>;
// A result: none, an integer or a string.
using HostResult = std::variant<std::monostate, std::int32_t, std::string>;

struct HostCall {
    HostTarget target = HostTarget::StaticMethod;
    std::string className;
    std::string method;
    std::vector<HostArg> args;

    // "showNative(30, 10, 40)", "slts(16, null)": for logs and test failures.
    std::string describe() const;
};

class HostApp {
public:
    virtual ~HostApp() = default;

    // Makes one call: checks it against the calls this host knows (ScriptError when it does not
    // know it), then answers it.
    HostResult call(const HostCall& c);
    // Advances the host by one frame of real time and delivers the messages queued before it;
    // the bridge object's HostPump runs it once per frame.
    virtual void update(float realSeconds) { (void)realSeconds; }

    // The class name whose static methods this host answers.
    const std::string& hostClass() const { return hostClass_; }
    void setHostClass(std::string name) { hostClass_ = std::move(name); }

    // The installed host, or a quiet one that knows every call, answers ad mode 0 and shows
    // nothing (the game run outside any host app: ads off).
    static HostApp& current();
    // Installs a host (not owned); null goes back to the quiet one.
    static void setCurrent(HostApp* host);

protected:
    virtual HostResult answer(const HostCall& c) = 0;

    // Sends a message to the bridge object now, if an engine runs.
    static void deliver(std::string_view message);

private:
    std::string hostClass_{kDefaultHostClass};
};

}  // namespace jc
