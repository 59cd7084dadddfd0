/*
 * Runs one Java VM inside the test process and gives the JNI tests small helpers around it: static
 * fields and methods by name, counts of threads and local references, and the text the VM prints.
 * The VM starts on the first TestVm::get() and is shared from then on; the JVMTI environment is
 * taken from it on first use. A JNIEnv belongs to one thread, so the stored env is for the thread
 * that made that first call. A class that is not found ends in a std::runtime_error.
 */
#include "java_vm.hpp"

#include <jvmti.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace jc::test {
namespace {

// The VM may print from its own threads while a test reads the text.
std::mutex g_printedMutex;
std::string g_printed;

// The VM calls this in place of vfprintf. The arguments are copied first because formatting uses
// up a va_list, and the original is still needed to print to the real stream.
jint JNICALL keepPrinted(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buf[4096];
    const int n = std::vsnprintf(buf, sizeof buf, format, copy);
    va_end(copy);
    if (n > 0) {
        std::lock_guard<std::mutex> lock(g_printedMutex);
        // vsnprintf returns the full length even when the text was cut. Of 5000 characters, 4095
        // are kept here, while the stream still gets all of them.
        g_printed.append(buf, static_cast<size_t>(std::min<int>(n, sizeof buf - 1)));
    }
    return std::vfprintf(stream, format, args);
}

TestVm start() {
    std::string classPath = std::string("-Djava.class.path=") + JC_JNI_TEST_CLASSPATH;
    // The entries only point at their text, so classPath has to live until the VM is created. The
    // -Xcheck:jni option makes the VM report wrong use of JNI, and the last entry routes its
    // printing through keepPrinted.
    std::vector<JavaVMOption> options{
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The test process keeps its own signal handling (and the sanitizers theirs).
        {const_cast<char*>("-Xrs"), nullptr},
        // No performance-counter files under /tmp.
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("-Xint"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepPrinted)},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(options.size());
    init.options = options.data();
    // An option the VM does not know makes the start fail instead of being dropped silently.
    init.ignoreUnrecognized = JNI_FALSE;
    TestVm vm;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm.vm, &env, &init) != JNI_OK) throw std::runtime_error("the Java VM does not start");
    vm.env = static_cast<JNIEnv*>(env);
    return vm;
}

// The name is written with slashes, as in android/app/Activity. The result is a local reference
// that the caller deletes.
jclass findClass(JNIEnv& env, const char* cls) {
    jclass c = env.FindClass(cls);
    if (!c || env.ExceptionCheck()) {
        env.ExceptionDescribe();
        throw std::runtime_error(std::string("no test class ") + cls);
    }
    return c;
}

}  // namespace

// Call this straight after a JNI call that can throw, since few JNI functions may be used while an
// exception is pending. ExceptionDescribe also clears it, so env stays usable after the throw.
void javaCheck(JNIEnv& env) {
    if (!env.ExceptionCheck()) return;
    env.ExceptionDescribe();
    throw std::runtime_error("a Java exception in the test's own JNI code");
}

namespace {
jint JNICALL countLocalRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                            jlong*, jint, void* count) {
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
    return 0;  // roots only: do not follow what they reference
}
}  // namespace

namespace {
jvmtiEnv& jvmti() {
    static jvmtiEnv* env = [] {
        jvmtiEnv* made = nullptr;
        if (TestVm::get().vm->GetEnv(reinterpret_cast<void**>(&made), JVMTI_VERSION_1_2) != JNI_OK)
            throw std::runtime_error("no JVMTI");
        jvmtiCapabilities caps{};
        // FollowReferences needs this capability, so it is added before the environment is handed
        // out.
        caps.can_tag_objects = 1;
        if (made->AddCapabilities(&caps) != JVMTI_ERROR_NONE) throw std::runtime_error("JVMTI cannot walk the heap");
        return made;
    }();
    return *env;
}
}  // namespace

int liveJavaThreads() {
    jint count = 0;
    jthread* threads = nullptr;
    if (jvmti().GetAllThreads(&count, &threads) != JVMTI_ERROR_NONE)
        throw std::runtime_error("JVMTI GetAllThreads failed");
    // JVMTI gives a local reference for each thread and an array of its own memory. Both are
    // released, or each call would raise the number that jniLocalReferences() reports.
    for (jint i = 0; i < count; ++i) TestVm::get().env->DeleteLocalRef(threads[i]);
    jvmti().Deallocate(reinterpret_cast<unsigned char*>(threads));
    return count;
}

int jniLocalReferences() {
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &countLocalRoot;
    int count = 0;
    // With no starting object the walk begins at the heap roots, and each root that is a JNI local
    // reference adds one. These include the roots of other threads, not just the caller's.
    if (jvmti().FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        throw std::runtime_error("JVMTI FollowReferences failed");
    return count;
}

TestVm& TestVm::get() {
    // Never destroyed: a VM cannot be started again in the same process, and tearing it down at
    // exit only waits for its threads.
    static TestVm* vm = new TestVm(start());
    return *vm;
}

// Returns a copy made under the lock. The text grows over the whole process, so it also holds what
// earlier tests caused.
std::string TestVm::printed() {
    std::lock_guard<std::mutex> lock(g_printedMutex);
    return g_printed;
}

// For a static method without arguments. A null result comes back as an empty string, so the two
// cannot be told apart here.
std::string staticString(JNIEnv& env, const char* cls, const char* method) {
    jclass c = findClass(env, cls);
    jmethodID m = env.GetStaticMethodID(c, method, "()Ljava/lang/String;");
    javaCheck(env);
    auto s = static_cast<jstring>(env.CallStaticObjectMethod(c, m));
    javaCheck(env);
    std::string out;
    if (s) {
        const char* chars = env.GetStringUTFChars(s, nullptr);
        out = chars;
        env.ReleaseStringUTFChars(s, chars);
        env.DeleteLocalRef(s);
    }
    env.DeleteLocalRef(c);
    return out;
}

// A null pointer stores Java's null, which differs from storing an empty string.
void setStaticString(JNIEnv& env, const char* cls, const char* field, const char* utf8OrNull) {
    jclass c = findClass(env, cls);
    jfieldID f = env.GetStaticFieldID(c, field, "Ljava/lang/String;");
    jstring s = utf8OrNull ? env.NewStringUTF(utf8OrNull) : nullptr;
    javaCheck(env);
    env.SetStaticObjectField(c, f, s);
    if (s) env.DeleteLocalRef(s);
    env.DeleteLocalRef(c);
}

void setStaticInt(JNIEnv& env, const char* cls, const char* field, int value) {
    jclass c = findClass(env, cls);
    env.SetStaticIntField(c, env.GetStaticFieldID(c, field, "I"), value);
    env.DeleteLocalRef(c);
}

int staticInt(JNIEnv& env, const char* cls, const char* field) {
    jclass c = findClass(env, cls);
    const int value = env.GetStaticIntField(c, env.GetStaticFieldID(c, field, "I"));
    env.DeleteLocalRef(c);
    return value;
}

// Copies the UTF-16 units as they are, so zeros inside the text and unpaired surrogates survive.
// Null and empty both return an empty string; isNull tells them apart and must point to a bool.
std::u16string staticUtf16(JNIEnv& env, const char* cls, const char* field, bool* isNull) {
    jclass c = findClass(env, cls);
    auto s = static_cast<jstring>(env.GetStaticObjectField(c, env.GetStaticFieldID(c, field, "Ljava/lang/String;")));
    env.DeleteLocalRef(c);
    *isNull = s == nullptr;
    if (!s) return {};
    std::u16string out(static_cast<size_t>(env.GetStringLength(s)), u'\0');
    env.GetStringRegion(s, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(out.data()));
    env.DeleteLocalRef(s);
    return out;
}

// A local reference ends with the native frame or thread that made it, so the activity is returned
// as a global one. The caller owns it and must delete it with DeleteGlobalRef.
jobject newTestActivity(JNIEnv& env) {
    jclass cls = findClass(env, "com/jinglecart/test/TestActivity");
    jobject made = env.NewObject(cls, env.GetMethodID(cls, "<init>", "()V"));
    javaCheck(env);
    jobject global = env.NewGlobalRef(made);
    env.DeleteLocalRef(made);
    env.DeleteLocalRef(cls);
    return global;
}

std::string phoneEvents(JNIEnv& env) { return staticString(env, "android/app/Activity", "takeEvents"); }

// An exception thrown by the Java method surfaces here as a std::runtime_error.
void waitForUiThread(JNIEnv& env) {
    jclass c = findClass(env, "android/app/Activity");
    env.CallStaticVoidMethod(c, env.GetStaticMethodID(c, "waitForUiThread", "()V"));
    javaCheck(env);
    env.DeleteLocalRef(c);
}

}  // namespace jc::test
