/*
 * Checks the host layer without the game's bridge. A HostCall names a target, a class, a method
 * and its arguments, and the host either answers it or throws ScriptError. Messages back to the
 * game are queued until update() hands them to the scene object called ADManager.
 */
#include "engine/engine.hpp"
#include "platform/host/scripted_host.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

HostCall staticCall(std::string method, std::vector<HostArg> args = {}) {
    return HostCall{HostTarget::StaticMethod, std::string(kDefaultHostClass), std::move(method), std::move(args)};
}

// The target, the class, and the number and type of the arguments must all fit, not just the
// method's name. Null is accepted per method: the age notice may lack its text, a toast may not.
TEST(HostApp, AnswersOnlyTheCallsItKnowsWithTheirArguments) {
    ScriptedHost host;
    struct Case {
        const char* name;
        HostCall call;
        bool known;
    };
    const std::vector<Case> cases{
        {"banner", staticCall("showBanner"), true},
        {"native", staticCall("showNative", {30, 10, 40}), true},
        {"age notice without text", staticCall("slts", {16, std::nullopt}), true},
        {"toast", staticCall("androidToast", {std::optional<std::string>("hi")}), true},
        {"ad mode", HostCall{HostTarget::CurrentActivity, "", "getGGtype", {}}, true},
        {"country", HostCall{HostTarget::NewInstance, std::string(kCountryCodeClass), "getCountryCode", {}}, true},
        {"unknown method", staticCall("showSplash"), false},
        {"other class", HostCall{HostTarget::StaticMethod, "com.example.Other", "showBanner", {}}, false},
        {"static call to an activity method", staticCall("getGGtype"), false},
        {"too few arguments", staticCall("showNative", {30, 10}), false},
        {"text for a number", staticCall("showNative", {30, 10, std::optional<std::string>("40")}), false},
        {"null toast", staticCall("androidToast", {std::nullopt}), false},
        {"argument to a plain call", staticCall("showInsert", {1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.known)
            EXPECT_NO_THROW(host.call(c.call));
        else
            EXPECT_THROW(host.call(c.call), ScriptError);
    }
    // The table has six known calls. A refused one throws before it is recorded.
    EXPECT_EQ(host.calls.size(), 6u);  // only what was answered is recorded
}

TEST(HostApp, WithoutAnInstalledHostAdsAreOffAndEveryCallIsQuiet) {
    HostApp::setCurrent(nullptr);
    // Even with nothing installed, current() gives a host that can be called, so callers need no
    // check. Its ad mode of 0 means no ads.
    HostApp& quiet = HostApp::current();
    EXPECT_EQ(std::get<std::int32_t>(quiet.call(HostCall{HostTarget::CurrentActivity, "", "getGGtype", {}})), 0);
    EXPECT_NO_THROW(quiet.call(staticCall("showVideo")));
}

TEST(HostApp, MessagesGoToTheBridgeObjectOnTheNextUpdate) {
    struct Receiver : Behaviour {
        JC_COMPONENT_INLINE(Receiver, JC_METHOD(Receiver, onVideoShow))
    public:
        int shows = 0;
        void onVideoShow() { ++shows; }
    };
    Engine engine;
    // The object's name matters, since messages are addressed to it. The receiver lists
    // onVideoShow in its macro so that it can be called by name.
    engine.registerScene("S", [](Scene& s) { s.create("ADManager").addComponent<Receiver>(); });
    engine.loadSceneNow("S");
    auto& r = *engine.find("ADManager")->getComponent<Receiver>();
    ScriptedHost host;
    host.queue("onVideoShow");
    EXPECT_EQ(r.shows, 0);
    host.update(0.016f);
    EXPECT_EQ(r.shows, 1);
    // send() delivers within the call, unlike queue(), which waited for update().
    host.send("onVideoShow");
    EXPECT_EQ(r.shows, 2);
}

}  // namespace
}  // namespace jc::test
