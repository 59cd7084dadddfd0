/*
 * Carries the game's host calls into Java and the host's messages back out. answer() routes a call
 * by its target: a static method, the current activity, or an object made for that one call. A
 * Java exception on the way is cleared by check() and leaves as a ScriptError. In the other
 * direction the constructor registers sendMessage(), which runs on the calling Java thread and
 * only adds to g_queue under g_queueMutex. update() empties that queue and hands the messages to
 * deliver().
 */
#include "platform/jni/jni_host.hpp"

#include "engine/core/script_error.hpp"
#include "platform/jni/jni_calls.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace jc {
namespace {

using jni::check;
using jni::fromJava;
using jni::Local;
using jni::takeException;
using jni::toJava;

std::string callText(const HostCall& c, const std::string& where) {
    return "the host call " + c.describe() + " on " + where;
}

// The JNI signature of a call with these arguments and this result ("V", "I", ...).
std::string signatureOf(const std::vector<HostArg>& args, const char* result) {
    // An int followed by a text, with result "V", gives (ILjava/lang/String;)V. A null text still
    // counts as a String, so the signature depends on the argument types and not on their values.
    std::string sig = "(";
    for (const HostArg& a : args) sig += std::holds_alternative<std::int32_t>(a) ? "I" : "Ljava/lang/String;";
    return sig + ")" + result;
}

// Messages the Java side has sent, waiting for the game's next frame. Java may send from any of
// its threads, so the queue is locked; it outlives any one host, so a message sent while the
// game is still starting waits for the first update.
std::mutex g_queueMutex;
// Holds method names only: sendMessage() has already checked the object name by the time it queues
// one.
std::vector<std::string> g_queue;

// The exception is only left pending and reaches Java when the native method returns, so callers
// must return straight after. If FindClass itself fails, its own exception stays pending instead.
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
        // Converted before the lock is taken, so update() never waits on a JNI text conversion.
        std::string name = fromJava(*env, method);
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.push_back(std::move(name));
    } catch (const std::exception& e) {
        throwJava(*env, "java/lang/RuntimeException", e.what());
    }
}

}  // namespace

// classes_ reads the member currentActivity_, not the parameter, which has been moved from by
// then. That relies on currentActivity_ being declared before classes_.
JniHost::JniHost(JavaVM& vm, ActivitySource currentActivity)
    : vm_(vm), currentActivity_(std::move(currentActivity)), classes_(vm, jni::envOf(vm), currentActivity_) {
    JNIEnv& e = env();
    const HostCall registering{HostTarget::StaticMethod, kMessageClass, "sendMessage", {}};
    jclass messages = classNamed(e, kMessageClass, registering);
    JNINativeMethod entry{const_cast<char*>("sendMessage"),
                          const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                          reinterpret_cast<void*>(&sendMessage)};
    // Java binds the entry by name and signature, so both must match the native declaration in the
    // message class and the parameters of sendMessage().
    e.RegisterNatives(messages, &entry, 1);
    check(e, "registering " + std::string(kMessageClass) + ".sendMessage");
}

JniHost::~JniHost() = default;

void JniHost::update(float) {
    std::vector<std::string> due;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // The queue is swapped out and the lock dropped before delivery. A message sent while
        // these are being delivered can then be queued without a deadlock, and waits for the next
        // update.
        due.swap(g_queue);
    }
    for (const std::string& message : due) deliver(message);
}

JNIEnv& JniHost::env() { return jni::envOf(vm_); }

jclass JniHost::classNamed(JNIEnv& e, const std::string& dottedName, const HostCall& c) {
    // The reference belongs to classes_, so callers must not wrap it in a Local, which would
    // delete it.
    return classes_.get(e, dottedName, "asked for " + c.method);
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
    // Owns the string references that values only points to, so it must live until the call is
    // over. The two are indexed differently: for the arguments 7 and "a", values[0].i is 7 and
    // values[1].l is texts[0].
    std::vector<Local<jstring>> texts;
    texts.reserve(c.args.size());
    std::vector<jvalue> values(c.args.size());
    for (size_t i = 0; i < c.args.size(); ++i) {
        if (const auto* number = std::get_if<std::int32_t>(&c.args[i])) {
            values[i].i = *number;
            continue;
        }
        const auto& text = std::get<std::optional<std::string>>(c.args[i]);
        // An absent text crosses as a Java null, distinct from an empty string.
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
    // Comes before the null test, so an exception is reported as itself and not as a missing
    // activity.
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
    // A Java null becomes an empty string, so the two look the same to the game.
    return result ? fromJava(e, result.get()) : std::string();
}

}  // namespace jc
