#pragma once
// What every JNI call of the game's Android side needs: local references released when they go
// out of scope, text crossing as UTF-16, pending Java exceptions turned into the game's
// ScriptError, the calling thread's environment, and classes loaded through the app's class
// loader. A native thread the game started sees only the system's classes, so the app's own
// classes (and on the phone, the framework's too) are loaded through the current activity's.
#include <jni.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace jc::jni {

// Owns one local reference and deletes it when it goes out of scope. A native call that is
// not a Java method (the game's main loop) has no frame to free its local references, so every
// one it makes must be deleted by hand or they pile up until the phone's table overflows.
template <class T>
class Local {
public:
    Local(JNIEnv& env, T ref) : env_(&env), ref_(ref) {}
    Local(Local&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    Local& operator=(Local&&) = delete;
    ~Local() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

// Returns a new local reference to the app's current activity, or null when there is none
// (on the phone: SDL_AndroidGetActivity()).
using ActivitySource = std::function<jobject(JNIEnv& env)>;

std::string fromJava(JNIEnv& env, jstring s);
jstring toJava(JNIEnv& env, const std::string& s);

// Clears a pending exception and says what it was (its toString()); empty when none is pending.
std::string takeException(JNIEnv& env);
// Turns a pending exception into a ScriptError: "`what` threw java.lang....".
void check(JNIEnv& env, const std::string& what);

// The JNI environment of the calling thread, attaching the thread if it is not yet (and
// detaching it again when the thread ends: a phone's VM aborts the app when an attached native
// thread exits without detaching). Throws ScriptError when the VM cannot be reached.
JNIEnv& envOf(JavaVM& vm);

// Classes of the app by dotted name, loaded once each through the class loader of the current
// activity's class and kept as global references.
class AppClasses {
public:
    // Throws ScriptError when there is no activity or it has no class loader.
    AppClasses(JavaVM& vm, JNIEnv& env, const ActivitySource& currentActivity);
    ~AppClasses();
    AppClasses(const AppClasses&) = delete;
    AppClasses& operator=(const AppClasses&) = delete;

    // The class, or a ScriptError "the app has no class NAME (`why`): java.lang...".
    jclass get(JNIEnv& env, const std::string& dottedName, const std::string& why);

private:
    void release(JNIEnv& env);

    JavaVM& vm_;
    jobject loader_ = nullptr;  // global reference
    jmethodID loadClass_ = nullptr;
    std::unordered_map<std::string, jclass> classes_;  // global references
};

}  // namespace jc::jni
