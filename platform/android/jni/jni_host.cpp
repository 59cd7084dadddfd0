#include "platform/android/jni/jni_host.hpp"

#include "engine/core/script_error.hpp"
#include "platform/android/jni/java_text.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace jc {
namespace {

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

std::string fromJava(JNIEnv& env, jstring s) {
    const jsize length = env.GetStringLength(s);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env.GetStringRegion(s, 0, length, reinterpret_cast<jchar*>(units.data()));
    return jni::utf8FromUtf16(units);
}

jstring toJava(JNIEnv& env, const std::string& s) {
    const std::u16string units = jni::utf16FromUtf8(s);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Clears a pending exception and says what it was (its toString()); empty when none is pending.
std::string takeException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return {};
    Local<jthrowable> thrown(env, env.ExceptionOccurred());
    env.ExceptionClear();
    std::string text = "a Java exception";
    Local<jclass> type(env, env.GetObjectClass(thrown.get()));
    jmethodID toString = env.GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    if (toString && !env.ExceptionCheck()) {
        Local<jstring> said(env, static_cast<jstring>(env.CallObjectMethod(thrown.get(), toString)));
        if (!env.ExceptionCheck() && said) text = fromJava(env, said.get());
    }
    env.ExceptionClear();
    return text;
}

// Turns a pending exception into the ScriptError of the step `what`.
void check(JNIEnv& env, const std::string& what) {
    const std::string thrown = takeException(env);
    if (!thrown.empty()) throw ScriptError(what + " threw " + thrown);
}

std::string callText(const HostCall& c, const std::string& where) {
    return "the host call " + c.describe() + " on " + where;
}

// The JNI signature of a call with these arguments and this result ("V", "I", ...).
std::string signatureOf(const std::vector<HostArg>& args, const char* result) {
    std::string sig = "(";
    for (const HostArg& a : args) sig += std::holds_alternative<std::int32_t>(a) ? "I" : "Ljava/lang/String;";
    return sig + ")" + result;
}

// Messages the Java side has sent, waiting for the game's next frame. Java may send from any of
// its threads, so the queue is locked; it outlives any one host, so a message sent while the
// game is still starting waits for the first update.
std::mutex g_queueMutex;
std::vector<std::string> g_queue;

// A thread this host attached to the VM is detached again when it ends: a phone's VM aborts the
// app when an attached native thread exits without detaching. (The game's own thread is SDL's,
// which attaches and detaches it itself.)
struct DetachAtExit {
    JavaVM* vm = nullptr;
    ~DetachAtExit() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local DetachAtExit t_attached;

void throwJava(JNIEnv& env, const char* type, const std::string& text) {
    Local<jclass> cls(env, env.FindClass(type));
    if (cls) env.ThrowNew(cls.get(), text.c_str());
}

void JNICALL sendMessage(JNIEnv* env, jclass, jstring objectName, jstring method) {
    // No C++ exception may cross back into Java.
    try {
        if (!objectName || !method) {
            throwJava(*env, "java/lang/NullPointerException", "sendMessage needs an object name and a method name");
            return;
        }
        const std::string object = fromJava(*env, objectName);
        if (object != kBridgeObjectName) {
            throwJava(*env, "java/lang/IllegalArgumentException",
                      "no game object named \"" + object + "\" takes host messages; they go to \"" +
                          std::string(kBridgeObjectName) + "\"");
            return;
        }
        std::string name = fromJava(*env, method);
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.push_back(std::move(name));
    } catch (const std::exception& e) {
        throwJava(*env, "java/lang/RuntimeException", e.what());
    }
}

}  // namespace

JniHost::JniHost(JavaVM& vm, ActivitySource currentActivity) : vm_(vm), currentActivity_(std::move(currentActivity)) {
    JNIEnv& e = env();
    try {
        const std::string what = "starting the Android host";
        Local<jobject> activity(e, currentActivity_ ? currentActivity_(e) : nullptr);
        check(e, what);
        if (!activity) throw ScriptError("the Android host has no current activity");
        Local<jclass> activityClass(e, e.GetObjectClass(activity.get()));
        Local<jclass> classClass(e, e.FindClass("java/lang/Class"));
        check(e, what);
        jmethodID getClassLoader = e.GetMethodID(classClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
        check(e, what);
        Local<jobject> loader(e, e.CallObjectMethod(activityClass.get(), getClassLoader));
        check(e, what);
        if (!loader) throw ScriptError("the current activity's class has no class loader");
        Local<jclass> loaderClass(e, e.FindClass("java/lang/ClassLoader"));
        check(e, what);
        loadClass_ = e.GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        check(e, what);
        classLoader_ = e.NewGlobalRef(loader.get());

        const HostCall registering{HostTarget::StaticMethod, kMessageClass, "sendMessage", {}};
        jclass messages = classNamed(e, kMessageClass, registering);
        JNINativeMethod entry{const_cast<char*>("sendMessage"),
                              const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                              reinterpret_cast<void*>(&sendMessage)};
        e.RegisterNatives(messages, &entry, 1);
        check(e, "registering " + std::string(kMessageClass) + ".sendMessage");
    } catch (...) {
        for (auto& [name, cls] : classes_) e.DeleteGlobalRef(cls);
        if (classLoader_) e.DeleteGlobalRef(classLoader_);
        throw;
    }
}

JniHost::~JniHost() {
    JNIEnv* e = nullptr;
    if (vm_.GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK || !e) return;
    for (auto& [name, cls] : classes_) e->DeleteGlobalRef(cls);
    e->DeleteGlobalRef(classLoader_);
}

void JniHost::update(float) {
    std::vector<std::string> due;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        due.swap(g_queue);
    }
    for (const std::string& message : due) deliver(message);
}

JNIEnv& JniHost::env() {
    JNIEnv* e = nullptr;
    jint rc = vm_.GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (rc == JNI_EDETACHED) {
#if defined(__ANDROID__)
        rc = vm_.AttachCurrentThread(&e, nullptr);
#else
        rc = vm_.AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
#endif
        if (rc == JNI_OK) t_attached.vm = &vm_;
    }
    if (rc != JNI_OK || !e)
        throw ScriptError("this thread cannot reach the Java VM (error " + std::to_string(rc) + ")");
    return *e;
}

jclass JniHost::classNamed(JNIEnv& e, const std::string& dottedName, const HostCall& c) {
    if (auto found = classes_.find(dottedName); found != classes_.end()) return found->second;
    Local<jstring> name(e, toJava(e, dottedName));
    check(e, callText(c, dottedName));
    Local<jclass> cls(e, static_cast<jclass>(e.CallObjectMethod(classLoader_, loadClass_, name.get())));
    if (const std::string thrown = takeException(e); !thrown.empty())
        throw ScriptError("the host app has no class " + dottedName + " (asked for " + c.method + "): " + thrown);
    auto global = static_cast<jclass>(e.NewGlobalRef(cls.get()));
    classes_.emplace(dottedName, global);
    return global;
}

HostResult JniHost::answer(const HostCall& c) {
    JNIEnv& e = env();
    // Something else left an exception pending on this thread; no JNI call may be made over it.
    check(e, "a Java call made before " + c.describe());
    switch (c.target) {
        case HostTarget::StaticMethod:
            callStatic(e, c);
            return {};
        case HostTarget::CurrentActivity:
            return callActivity(e, c);
        case HostTarget::NewInstance:
            return callNewInstance(e, c);
    }
    return {};
}

void JniHost::callStatic(JNIEnv& e, const HostCall& c) {
    const std::string what = callText(c, c.className);
    jclass cls = classNamed(e, c.className, c);
    jmethodID method = e.GetStaticMethodID(cls, c.method.c_str(), signatureOf(c.args, "V").c_str());
    check(e, what);
    std::vector<Local<jstring>> texts;
    texts.reserve(c.args.size());
    std::vector<jvalue> values(c.args.size());
    for (size_t i = 0; i < c.args.size(); ++i) {
        if (const auto* number = std::get_if<std::int32_t>(&c.args[i])) {
            values[i].i = *number;
            continue;
        }
        const auto& text = std::get<std::optional<std::string>>(c.args[i]);
        texts.emplace_back(e, text ? toJava(e, *text) : nullptr);
        check(e, what);
        values[i].l = texts.back().get();
    }
    e.CallStaticVoidMethodA(cls, method, values.data());
    check(e, what);
}

std::int32_t JniHost::callActivity(JNIEnv& e, const HostCall& c) {
    const std::string what = callText(c, "the current activity");
    Local<jobject> activity(e, currentActivity_(e));
    check(e, what);
    if (!activity) throw ScriptError(what + " found no current activity");
    Local<jclass> cls(e, e.GetObjectClass(activity.get()));
    jmethodID method = e.GetMethodID(cls.get(), c.method.c_str(), "()I");
    check(e, what);
    const jint result = e.CallIntMethod(activity.get(), method);
    check(e, what);
    return result;
}

std::string JniHost::callNewInstance(JNIEnv& e, const HostCall& c) {
    const std::string what = callText(c, "a new " + c.className);
    jclass cls = classNamed(e, c.className, c);
    jmethodID make = e.GetMethodID(cls, "<init>", "()V");
    check(e, what);
    Local<jobject> instance(e, e.NewObject(cls, make));
    check(e, what);
    jmethodID method = e.GetMethodID(cls, c.method.c_str(), "()Ljava/lang/String;");
    check(e, what);
    Local<jstring> result(e, static_cast<jstring>(e.CallObjectMethod(instance.get(), method)));
    check(e, what);
    return result ? fromJava(e, result.get()) : std::string();
}

}  // namespace jc
