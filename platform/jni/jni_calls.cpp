/*
 * Wraps the JNI steps that native code needs to reach Java: getting an env for the current thread,
 * passing strings, turning Java exceptions into ScriptErrors, and finding app classes. JNI reports
 * failure through a pending exception, so calls that can throw are followed by check or
 * takeException before the next one. AppClasses takes the class loader from the current activity
 * once, then loads classes by name and caches them as global references.
 */
#include "platform/jni/jni_calls.hpp"

#include "engine/core/script_error.hpp"
#include "platform/jni/java_text.hpp"

namespace jc::jni {
namespace {

// A thread attached here is detached again when it ends. (The game's own thread is SDL's, which
// attaches and detaches it itself.)
struct DetachAtExit {
    // Stays null on threads that were already attached, so those are never detached from here.
    JavaVM* vm = nullptr;
    ~DetachAtExit() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local DetachAtExit t_attached;

// The NDK's jni.h hands AttachCurrentThread a JNIEnv**, the JDK's a void**.
template <class Vm>
jint attach(Vm& vm, JNIEnv** env) {
    // A template, because the branch not chosen is discarded only when it depends on a template
    // parameter; in a plain function both would have to compile.
    if constexpr (requires { vm.AttachCurrentThread(env, nullptr); })
        return vm.AttachCurrentThread(env, nullptr);
    else
        return vm.AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
}

}  // namespace

std::string fromJava(JNIEnv& env, jstring s) {
    const jsize length = env.GetStringLength(s);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies the units out, so there is no pinned buffer to release.
    env.GetStringRegion(s, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

jstring toJava(JNIEnv& env, const std::string& s) {
    const std::u16string units = utf16FromUtf8(s);
    // The length is passed explicitly, so a NUL inside the text does not end it.
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string takeException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return {};
    Local<jthrowable> thrown(env, env.ExceptionOccurred());
    // Cleared before asking for the text, since JNI forbids most calls while an exception is
    // pending.
    env.ExceptionClear();
    std::string text = "a Java exception";
    Local<jclass> type(env, env.GetObjectClass(thrown.get()));
    jmethodID toString = env.GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    if (toString && !env.ExceptionCheck()) {
        Local<jstring> said(env, static_cast<jstring>(env.CallObjectMethod(thrown.get(), toString)));
        if (!env.ExceptionCheck() && said) text = fromJava(env, said.get());
    }
    // toString may itself have thrown; the generic text is then kept and that second exception
    // dropped.
    env.ExceptionClear();
    return text;
}

void check(JNIEnv& env, const std::string& what) {
    const std::string thrown = takeException(env);
    if (!thrown.empty()) throw ScriptError(what + " threw " + thrown);
}

JNIEnv& envOf(JavaVM& vm) {
    JNIEnv* e = nullptr;
    jint rc = vm.GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    // Only a detached thread is attached here; any other error goes on to the throw below.
    if (rc == JNI_EDETACHED) {
        rc = attach(vm, &e);
        if (rc == JNI_OK) t_attached.vm = &vm;
    }
    if (rc != JNI_OK || !e)
        throw ScriptError("this thread cannot reach the Java VM (error " + std::to_string(rc) + ")");
    return *e;
}

AppClasses::AppClasses(JavaVM& vm, JNIEnv& e, const ActivitySource& currentActivity) : vm_(vm) {
    const std::string what = "finding the app's class loader";
    Local<jobject> activity(e, currentActivity ? currentActivity(e) : nullptr);
    check(e, what);
    if (!activity) throw ScriptError("the Android side has no current activity");
    // The loader comes from the activity because FindClass on a natively attached thread searches
    // the system loader, which does not know the app's own classes. The java.lang classes below
    // are found either way.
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
    // A local reference would end with the current native call or thread, and the loader is needed
    // for later lookups.
    loader_ = e.NewGlobalRef(loader.get());
}

AppClasses::~AppClasses() {
    JNIEnv* e = nullptr;
    // Deleting global references needs an env, so on a thread that is not attached they are left
    // alone.
    if (vm_.GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK || !e) return;
    release(*e);
}

void AppClasses::release(JNIEnv& e) {
    for (auto& [name, cls] : classes_) e.DeleteGlobalRef(cls);
    classes_.clear();
    if (loader_) e.DeleteGlobalRef(loader_);
    // Null here and an empty cache make a second release do nothing, so the destructor may follow
    // an earlier one.
    loader_ = nullptr;
}

// The returned reference belongs to the cache: callers must not delete it, and it is valid only
// until release.
jclass AppClasses::get(JNIEnv& e, const std::string& dottedName, const std::string& why) {
    if (auto found = classes_.find(dottedName); found != classes_.end()) return found->second;
    Local<jstring> name(e, toJava(e, dottedName));
    check(e, why);
    // loadClass takes the dotted name, unlike FindClass, which wants slashes.
    Local<jclass> cls(e, static_cast<jclass>(e.CallObjectMethod(loader_, loadClass_, name.get())));
    if (const std::string thrown = takeException(e); !thrown.empty())
        throw ScriptError("the host app has no class " + dottedName + " (" + why + "): " + thrown);
    auto global = static_cast<jclass>(e.NewGlobalRef(cls.get()));
    classes_.emplace(dottedName, global);
    return global;
}

}  // namespace jc::jni
