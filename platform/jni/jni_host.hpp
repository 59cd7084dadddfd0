#pragma once
// The publisher's host app on the phone, reached over JNI. Static calls go to the host class
// (hostClass(), "com.game.common.ZeltoMainActivity" unless the bridge names another), the ad-mode
// and language queries to the app's current activity, the country-code query to a new
// "com.tool.countrycode.AcquireCountryCode". Classes are loaded through the activity's class
// loader, since a thread the game started sees only the system's classes.
//
// Every JNI step checks for a pending Java exception; one that is pending is cleared and becomes
// a ScriptError naming the call, the same contained failure the other hosts give, so the game
// operation that made the call stops and the frame goes on. Every local reference a call makes
// is released before it returns. Text crosses as UTF-16 (see java_text.hpp).
//
// The Java side talks back through GameMessages.sendMessage(objectName, method), a native method
// this host registers. It may be called on any Java thread; the message waits in a queue and
// reaches the bridge object "ADManager" at the next update(), on the game's main thread, as the
// desktop hosts' messages do. Any other object name, or a null, throws IllegalArgumentException
// or NullPointerException back to the Java caller.
#include "platform/host/host_app.hpp"
#include "platform/jni/jni_calls.hpp"

#include <jni.h>

#include <string>

namespace jc {

class JniHost final : public HostApp {
public:
    // The Java class whose static native method sendMessage(String, String) carries the host's
    // messages to the game.
    static constexpr const char* kMessageClass = "com.jinglecart.game.GameMessages";

    using ActivitySource = jni::ActivitySource;

    // Binds to `vm` from the calling thread, keeps the current activity's class loader and
    // registers the message entry. Throws ScriptError when there is no activity or the message
    // class cannot be found.
    JniHost(JavaVM& vm, ActivitySource currentActivity);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Delivers every message the Java side sent since the last update, in order.
    void update(float realSeconds) override;

protected:
    HostResult answer(const HostCall& c) override;

private:
    // The JNI environment of the calling thread, attaching the thread if it is not yet.
    JNIEnv& env();
    // A class by its dotted name, loaded once through the activity's class loader.
    jclass classNamed(JNIEnv& env, const std::string& dottedName, const HostCall& c);

    void callStatic(JNIEnv& env, const HostCall& c);
    std::int32_t callActivity(JNIEnv& env, const HostCall& c);
    std::string callNewInstance(JNIEnv& env, const HostCall& c);

    JavaVM& vm_;
    ActivitySource currentActivity_;
    jni::AppClasses classes_;
};

}  // namespace jc
