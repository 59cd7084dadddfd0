/*
 * Runs the phone's services by calling static Java methods with the current activity. Each public
 * operation goes through withServices(), which finds the class and method, fetches the activity,
 * makes the call and turns a Java exception into a ScriptError. The operations catch that error,
 * log it through note() and fall back: no page, no share, or offline. systemExit() goes on to run
 * leaving_ even after such a failure.
 */
#include "platform/jni/jni_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/script_error.hpp"
#include "platform/android/web_address.hpp"

#include <utility>
#include <vector>

namespace jc {
namespace {

using jni::Local;

void note(LogLevel level, const std::string& text) {
    // Without an engine there is no log to write to, so the text is dropped.
    if (Engine::exists()) Engine::current().log().write(level, text);
}

// SystemServices.networkState's answers.
constexpr jint kNotReachable = 0;
constexpr jint kCarrier = 1;
constexpr jint kLocalArea = 2;

}  // namespace

// classes_ is built from the member currentActivity_, since the parameter is already moved from.
// The members' declaration order makes this work.
JniSystem::JniSystem(JavaVM& vm, jni::ActivitySource currentActivity, std::function<void()> leaving)
    : vm_(vm),
      currentActivity_(std::move(currentActivity)),
      leaving_(std::move(leaving)),
      classes_(vm, jni::envOf(vm), currentActivity_) {}

// The return type is deduced from what `call` returns, so this definition must stay above the
// methods that use it. `call` must return a value, even for a void Java method, because the result
// is held while the exception check runs.
template <class Call>
auto JniSystem::withServices(const char* method, const char* signature, Call call) {
    JNIEnv& e = jni::envOf(vm_);
    const std::string what = std::string("SystemServices.") + method;
    jni::check(e, "a Java call made before " + what);
    jclass services = classes_.get(e, kServicesClass, "asked for " + std::string(method));
    jmethodID m = e.GetStaticMethodID(services, method, signature);
    // A failed lookup leaves an exception pending, and it has to be cleared before the activity is
    // asked for through the same environment.
    jni::check(e, what);
    Local<jobject> activity(e, currentActivity_(e));
    jni::check(e, what);
    if (!activity) throw ScriptError(what + " found no current activity");
    auto result = call(e, services, m, activity.get());
    jni::check(e, what);
    return result;
}

void JniSystem::openUrl(const std::string& url) {
    // Tested before any JNI work, so a refused address never reaches Java.
    if (!isOpenableWebAddress(url)) {
        note(LogLevel::Warning,
             "address not opened: only http and https addresses without spaces open (" + printableAddress(url) + ")");
        return;
    }
    try {
        const bool opened = withServices("openUrl", "(Landroid/app/Activity;Ljava/lang/String;)Z",
                                         [&](JNIEnv& e, jclass cls, jmethodID m, jobject activity) {
                                             Local<jstring> address(e, jni::toJava(e, url));
                                             return e.CallStaticBooleanMethod(cls, m, activity, address.get());
                                         });
        // Java answering false means the call worked but nothing took the address. An exception is
        // logged separately below.
        if (!opened) note(LogLevel::Warning, "no app on this phone opens " + printableAddress(url));
    } catch (const ScriptError& e) {
        note(LogLevel::Warning, std::string("address not opened: ") + e.what());
    }
}

void JniSystem::systemExit(int status) {
    try {
        withServices("exit", "(Landroid/app/Activity;I)V", [&](JNIEnv& e, jclass cls, jmethodID m, jobject activity) {
            e.CallStaticVoidMethod(cls, m, activity, static_cast<jint>(status));
            // Only gives withServices() a value to hold, as the Java method returns nothing.
            return 0;
        });
    } catch (const ScriptError& e) {
        note(LogLevel::Warning, std::string("the activity could not be finished: ") + e.what());
    }
    // Whatever the activity did, the game's loop ends: leaving was asked for.
    if (leaving_) leaving_();
}

NetworkReachability JniSystem::internetReachability() {
    try {
        const jint state = withServices("networkState", "(Landroid/app/Activity;)I",
                                        [](JNIEnv& e, jclass cls, jmethodID m, jobject activity) {
                                            return e.CallStaticIntMethod(cls, m, activity);
                                        });
        switch (state) {
            case kCarrier:
                return NetworkReachability::ReachableViaCarrierDataNetwork;
            case kLocalArea:
                return NetworkReachability::ReachableViaLocalAreaNetwork;
            case kNotReachable:
                return NetworkReachability::NotReachable;
            default:
                // An answer outside the three known ones, such as 3, is logged and counts as
                // offline, so the game doesn't rely on a connection it can't confirm.
                note(LogLevel::Warning, "the network state " + std::to_string(state) + " means nothing here: offline");
                return NetworkReachability::NotReachable;
        }
    } catch (const ScriptError& e) {
        note(LogLevel::Warning, std::string("the network state cannot be read, so offline: ") + e.what());
        return NetworkReachability::NotReachable;
    }
}

void JniSystem::startActivity(const ChooserIntent& chooser) {
    try {
        const bool shown = withServices(
            "share",
            "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;"
            "Ljava/lang/String;)Z",
            [&](JNIEnv& e, jclass cls, jmethodID m, jobject activity) {
                // The pairs cross as two arrays matched by index: (a, x) and (b, y) become names
                // {a, b} and values {x, y}. With no extras, both arrays are empty rather than
                // null.
                const auto& extras = chooser.target.extras;
                Local<jclass> stringClass(e, e.FindClass("java/lang/String"));
                jni::check(e, "making the share's extras");
                const auto size = static_cast<jsize>(extras.size());
                Local<jobjectArray> names(e, e.NewObjectArray(size, stringClass.get(), nullptr));
                jni::check(e, "making the share's extras");
                Local<jobjectArray> values(e, e.NewObjectArray(size, stringClass.get(), nullptr));
                jni::check(e, "making the share's extras");
                for (jsize i = 0; i < size; ++i) {
                    // Both references are released on each pass, so a long list doesn't fill the
                    // local reference table. The arrays keep the strings alive.
                    Local<jstring> name(e, jni::toJava(e, extras[static_cast<size_t>(i)].first));
                    Local<jstring> value(e, jni::toJava(e, extras[static_cast<size_t>(i)].second));
                    jni::check(e, "making the share's extras");
                    e.SetObjectArrayElement(names.get(), i, name.get());
                    e.SetObjectArrayElement(values.get(), i, value.get());
                }
                Local<jstring> action(e, jni::toJava(e, chooser.target.action));
                Local<jstring> type(e, jni::toJava(e, chooser.target.type));
                Local<jstring> title(e, jni::toJava(e, chooser.title));
                jni::check(e, "making the share");
                // The compiler can't check these variadic arguments against the Java method. Their
                // order and types must follow the signature string: activity, action, type, names,
                // values, title.
                return e.CallStaticBooleanMethod(cls, m, activity, action.get(), type.get(), names.get(), values.get(),
                                                 title.get());
            });
        if (!shown) note(LogLevel::Warning, "no app on this phone takes the share \"" + chooser.title + "\"");
    } catch (const ScriptError& e) {
        note(LogLevel::Warning, std::string("nothing shared: ") + e.what());
    }
}

}  // namespace jc
