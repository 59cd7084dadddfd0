#pragma once
// The phone's own system services, over JNI: web addresses open in the phone's browser (a view
// intent), a share goes to the system's share sheet (a chooser around a send intent), the
// network state comes from the connectivity service, and the runtime exit finishes the
// activity. The Android side of each is a static method of the game's Java class
// com.jinglecart.game.SystemServices, called with the current activity.
//
// A Java exception in any of them is cleared and logged; the game goes on as if the service had
// done nothing (an address not opened, no share, no network).
#include "platform/android/android_system.hpp"
#include "platform/jni/jni_calls.hpp"

#include <functional>

namespace jc {

class JniSystem final : public AndroidSystem {
public:
    static constexpr const char* kServicesClass = "com.jinglecart.game.SystemServices";

    // Binds to `vm` from the calling thread and keeps the current activity's class loader;
    // `leaving` runs after the exit has been handed to the activity (the game's loop stops
    // there). Throws ScriptError when there is no activity.
    JniSystem(JavaVM& vm, jni::ActivitySource currentActivity, std::function<void()> leaving);

    bool isAndroid() const override { return true; }
    // Only addresses the web rule lets through (http and https) reach the intent.
    void openUrl(const std::string& url) override;
    void systemExit(int status) override;
    NetworkReachability internetReachability() override;
    void startActivity(const ChooserIntent& chooser) override;

private:
    // Calls SystemServices.`method` with the current activity first; `call` makes the call with
    // the class, the method and the activity. Throws ScriptError on a Java exception.
    template <class Call>
    auto withServices(const char* method, const char* signature, Call call);

    JavaVM& vm_;
    jni::ActivitySource currentActivity_;
    std::function<void()> leaving_;
    jni::AppClasses classes_;
};

}  // namespace jc
