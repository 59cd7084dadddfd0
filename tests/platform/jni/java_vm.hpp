#pragma once
// The one Java VM of a test process, started on first use with the Java test doubles on its
// class path and JNI checking on (-Xcheck:jni: a JNI call over a pending exception, or local
// references piling up, makes the VM print a warning). Everything the VM prints is kept, so a
// test can see whether a step made it complain.
#include <jni.h>

#include <string>

namespace jc::test {

struct TestVm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;  // of the thread that started the VM, the test's main thread

    static TestVm& get();
    // Everything the VM has printed so far.
    static std::string printed();
};

// How many JNI local references the VM holds right now, on every thread (through JVMTI's walk
// of the heap's roots).
int jniLocalReferences();

// How many threads the VM knows, Java's own and attached native ones.
int liveJavaThreads();

// Stops the test when its own JNI code left a Java exception pending.
void javaCheck(JNIEnv& env);

// A static String field or method result of a test double, read with JNI's own modified UTF-8
// (which equals UTF-8 for the Chinese text used here), so it does not go through the host's
// own conversion.
std::string staticString(JNIEnv& env, const char* cls, const char* method);
void setStaticString(JNIEnv& env, const char* cls, const char* field, const char* utf8OrNull);
void setStaticInt(JNIEnv& env, const char* cls, const char* field, int value);
int staticInt(JNIEnv& env, const char* cls, const char* field);
// A static String field as the UTF-16 Java holds; `isNull` says whether it is null.
std::u16string staticUtf16(JNIEnv& env, const char* cls, const char* field, bool* isNull);

// A new com.jinglecart.test.TestActivity, the app's activity on the phone's framework doubles
// (android.app.Activity), as a global reference.
jobject newTestActivity(JNIEnv& env);
// What the phone's activity double was asked to do since the last call, one a line.
std::string phoneEvents(JNIEnv& env);
// Waits for the activity double's "UI thread" to finish what it was given.
void waitForUiThread(JNIEnv& env);

}  // namespace jc::test
