/*
 * Runs JniHost against a real VM whose Java doubles write down what they receive. A HostCall goes
 * through the host into Java, and the test then reads the double's record, its static fields or
 * the value that came back. The doubles keep their state in Java statics, which outlive a single
 * test, so the fixture resets them before it creates the host. Failures have to come out as
 * ScriptError with no Java exception left pending. The last test puts the game's bridge on top and
 * follows a message from a Java thread back into the game's frame.
 */
#include "platform/jni/jni_host.hpp"

#include "engine/core/script_error.hpp"
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "java_vm.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace jc::test {
namespace {

// These names use slashes, as FindClass wants them; the class names given to the host itself, such
// as com.example.NoSuchHost, use dots.
constexpr const char* kHost = "com/game/common/ZeltoMainActivity";
constexpr const char* kCountry = "com/tool/countrycode/AcquireCountryCode";
constexpr const char* kActivity = "com/jinglecart/test/TestActivity";

HostCall staticCall(std::string method, std::vector<HostArg> args = {}) {
    return HostCall{HostTarget::StaticMethod, std::string(kDefaultHostClass), std::move(method), std::move(args)};
}
const HostCall kAdMode{HostTarget::CurrentActivity, "", "getGGtype", {}};
const HostCall kLanguage{HostTarget::CurrentActivity, "", "getLanguageType", {}};
const HostCall kCountryCode{HostTarget::NewInstance, std::string(kCountryCodeClass), "getCountryCode", {}};

// Makes a literal into the optional string form of a text argument. A std::nullopt in the same
// place reaches Java as null, as the slts(16, null) row shows.
std::optional<std::string> text(std::string s) { return s; }

// A JNI host on the test VM, with a fresh test activity and fresh test doubles. After each test
// no exception is left pending and the VM has printed nothing: -Xcheck:jni found no misuse.
class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = TestVm::get().env;
        jclass cls = env->FindClass(kActivity);
        jmethodID make = env->GetMethodID(cls, "<init>", "()V");
        javaCheck(*env);
        jobject made = env->NewObject(cls, make);
        javaCheck(*env);
        // The host's callback may run on another thread and long after this method, and a local
        // reference is valid only on the thread that made it. The local ones are deleted by hand
        // because this thread does not return to Java, which would otherwise free them.
        activity = env->NewGlobalRef(made);
        env->DeleteLocalRef(made);
        env->DeleteLocalRef(cls);
        setStaticString(*env, kHost, "videoOutcome", nullptr);
        setStaticString(*env, kHost, "failing", nullptr);
        setStaticString(*env, kCountry, "answer", "CN");
        // Reading the record also empties it, so calls left over from an earlier test do not show
        // up in this one.
        staticString(*env, kHost, "takeCalls");
        // Each request gets a new local reference, made with the JNIEnv of the calling thread. The
        // reference count test further down relies on the host giving it back.
        host = std::make_unique<JniHost>(*TestVm::get().vm, [this](JNIEnv& e) { return e.NewLocalRef(activity); });
        HostApp::setCurrent(host.get());
        // Taken last, so that output from the set-up itself does not count against the test.
        printedBefore = TestVm::printed().size();
    }
    void TearDown() override {
        // The order matters: HostApp must let go of the host before it is destroyed, and the host
        // must be gone before the activity that its callback reads is released.
        HostApp::setCurrent(nullptr);
        host.reset();
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteGlobalRef(activity);
        EXPECT_EQ(TestVm::printed().substr(printedBefore), "");
    }

    std::string takeCalls() { return staticString(*env, kHost, "takeCalls"); }
    int activityInt(const char* field) {
        jclass cls = env->GetObjectClass(activity);
        const int value = env->GetIntField(activity, env->GetFieldID(cls, field, "I"));
        env->DeleteLocalRef(cls);
        return value;
    }
    void setActivityInt(const char* field, int value) {
        jclass cls = env->GetObjectClass(activity);
        env->SetIntField(activity, env->GetFieldID(cls, field, "I"), value);
        env->DeleteLocalRef(cls);
    }

    JNIEnv* env = nullptr;
    jobject activity = nullptr;
    std::unique_ptr<JniHost> host;
    size_t printedBefore = 0;
};

TEST_F(JniHostTest, StaticCallsReachTheHostClassWithTheirJavaTypesAndValues) {
    struct Case {
        HostCall call;
        const char* received;
    };
    // The two extreme ints show that the full 32-bit range arrives with its sign. The lowest is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const std::vector<Case> cases{
        {staticCall("showBanner"), "showBanner()"},
        {staticCall("showInsert"), "showInsert()"},
        {staticCall("hideNative"), "hideNative()"},
        {staticCall("showVideo"), "showVideo()"},
        {staticCall("yszc"), "yszc()"},
        {staticCall("more"), "more()"},
        {staticCall("enterVivoGameCenter"), "enterVivoGameCenter()"},
        {staticCall("exitGame"), "exitGame()"},
        {staticCall("showNative", {30, 10, 40}), "showNative(30, 10, 40)"},
        {staticCall("showNative", {-2147483647 - 1, 0, 2147483647}), "showNative(-2147483648, 0, 2147483647)"},
        {staticCall("slts", {16, std::nullopt}), "slts(16, null)"},
        {staticCall("slts", {18, text("适龄提示")}), "slts(18, \"适龄提示\")"},
        {staticCall("androidToast", {text("恭喜获得奖励")}), "androidToast(\"恭喜获得奖励\")"},
    };
    std::string expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.describe());
        // A void Java method comes back as the empty alternative, not as a zero or an empty
        // string.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(host->call(c.call)));
        expected += (expected.empty() ? "" : "\n") + std::string(c.received);
    }
    EXPECT_EQ(takeCalls(), expected);
}

TEST_F(JniHostTest, QueriesGoToTheCurrentActivityAndToANewCountryCodeService) {
    setActivityInt("ggType", 3);
    EXPECT_EQ(std::get<std::int32_t>(host->call(kAdMode)), 3);
    EXPECT_EQ(activityInt("ggQueries"), 1);
    EXPECT_EQ(std::get<std::int32_t>(host->call(kLanguage)), 1);

    const int madeBefore = staticInt(*env, kCountry, "made");
    EXPECT_EQ(std::get<std::string>(host->call(kCountryCode)), "CN");
    setStaticString(*env, kCountry, "answer", "中国");
    EXPECT_EQ(std::get<std::string>(host->call(kCountryCode)), "中国");
    setStaticString(*env, kCountry, "answer", nullptr);
    // A null String from Java comes back as empty text, still in the string alternative, so
    // std::get does not throw.
    EXPECT_EQ(std::get<std::string>(host->call(kCountryCode)), "");
    EXPECT_EQ(staticInt(*env, kCountry, "made"), madeBefore + 3);  // a new service for every query
    // The queries went to other objects, so the host class has nothing on record.
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniHostTest, TextCrossesWholeInBothDirections) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string java;
    };
    // The row with the embedded NUL gives its length, 3, since a string built from a bare literal
    // would stop after the a.
    const std::vector<Case> cases{
        {"Chinese", "恭喜获得奖励", u"恭喜获得奖励"},
        {"outside the basic plane", "礼物🎁", u"礼物🎁"},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
        {"a stray byte", "x\xFFy", u"x\uFFFDy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->call(staticCall("androidToast", {c.utf8}));
        // Starts as the opposite of what is expected, so a flag that is not written fails the
        // check below.
        bool isNull = true;
        EXPECT_EQ(staticUtf16(*env, kHost, "lastText", &isNull), c.java);
        EXPECT_FALSE(isNull);
    }
    host->call(staticCall("slts", {16, std::nullopt}));
    bool isNull = false;
    staticUtf16(*env, kHost, "lastText", &isNull);
    EXPECT_TRUE(isNull);

    // Back from Java: a supplementary character arrives as four UTF-8 bytes, not as the six of
    // modified UTF-8.
    jclass cls = env->FindClass(kCountry);
    // Four UTF-16 units: one for each of the two characters and a surrogate pair for the tree.
    // NewString takes them as they are, whereas NewStringUTF would want modified UTF-8.
    const std::u16string tree = u"圣诞🎄";
    jstring s = env->NewString(reinterpret_cast<const jchar*>(tree.data()), static_cast<jsize>(tree.size()));
    javaCheck(*env);
    env->SetStaticObjectField(cls, env->GetStaticFieldID(cls, "answer", "Ljava/lang/String;"), s);
    env->DeleteLocalRef(s);
    env->DeleteLocalRef(cls);
    EXPECT_EQ(std::get<std::string>(host->call(kCountryCode)), "圣诞🎄");
    takeCalls();
}

TEST_F(JniHostTest, AJavaExceptionStopsTheCallAsAScriptErrorAndTheHostGoesOn) {
    // Names the one method in which the double throws; the others go on working, which is why
    // showBanner succeeds below without a reset.
    setStaticString(*env, kHost, "failing", "exitGame");
    try {
        host->call(staticCall("exitGame"));
        ADD_FAILURE() << "no ScriptError";
    } catch (const ScriptError& e) {
        const std::string what = e.what();
        // The message has to name both the call that failed and the Java exception with its own
        // text.
        EXPECT_NE(what.find("exitGame()"), std::string::npos) << what;
        EXPECT_NE(what.find("java.lang.IllegalStateException: the host refused exitGame()"), std::string::npos) << what;
    }
    EXPECT_FALSE(env->ExceptionCheck());
    host->call(staticCall("showBanner"));
    // The refused call is on record too, so it did reach Java before the exception came back.
    EXPECT_EQ(takeCalls(), "exitGame()\nshowBanner()");
}

TEST_F(JniHostTest, AMissingClassOrMethodIsAScriptError) {
    struct Case {
        const char* hostClass;
        const char* method;
        const char* thrown;
    };
    // The first row fails at finding the class. The second finds the class and fails at finding
    // the method.
    for (const Case& c : {Case{"com.example.NoSuchHost", "showBanner", "java.lang.ClassNotFoundException"},
                          Case{"com.jinglecart.test.PartialHost", "more", "java.lang.NoSuchMethodError"}}) {
        SCOPED_TRACE(c.hostClass);
        host->setHostClass(c.hostClass);
        HostCall call{HostTarget::StaticMethod, c.hostClass, c.method, {}};
        try {
            host->call(call);
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.thrown), std::string::npos) << e.what();
        }
        EXPECT_FALSE(env->ExceptionCheck());
    }
    // PartialHost does have showBanner, so a failed method lookup must not make the class unusable
    // for later calls.
    EXPECT_NO_THROW(
        host->call(HostCall{HostTarget::StaticMethod, "com.jinglecart.test.PartialHost", "showBanner", {}}));
}

TEST_F(JniHostTest, AThreadOutsideTheVmIsAttachedForItsCallsAndDetachedWhenItEnds) {
    JavaVM* vm = TestVm::get().vm;
    const int threadsBefore = liveJavaThreads();
    bool attachedAfterCall = false;
    std::thread caller([&] {
        host->call(staticCall("androidToast", {text("来自另一线程")}));
        JNIEnv* e = nullptr;
        // GetEnv gives JNI_OK only on an attached thread. The result shows that the attachment
        // outlasts the call that made it and is not undone after each one.
        attachedAfterCall = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK;
    });
    caller.join();
    EXPECT_TRUE(attachedAfterCall);
    EXPECT_EQ(takeCalls(), "androidToast(\"来自另一线程\")");
    // Read after the join, when the thread has ended, so a thread still attached would raise the
    // count by one.
    EXPECT_EQ(liveJavaThreads(), threadsBefore);  // detached again when it ended
}

TEST_F(JniHostTest, CallsLeaveNoLocalReferencesBehind) {
    // First, that the count sees references left behind on this thread at all.
    const int before = jniLocalReferences();
    std::vector<jstring> kept;
    for (int i = 0; i < 16; ++i) {
        kept.push_back(env->NewStringUTF("kept"));
        javaCheck(*env);
    }
    // An assertion that ends the test, since a counter that misses references would let the real
    // check below pass for nothing.
    ASSERT_EQ(jniLocalReferences(), before + 16);
    for (jstring s : kept) env->DeleteLocalRef(s);
    ASSERT_EQ(jniLocalReferences(), before);

    setStaticString(*env, kHost, "failing", "yszc");
    // Each round goes through calls that succeed, a call that throws and a class that is missing.
    // One reference lost per round would leave the count 20 too high.
    for (int i = 0; i < 20; ++i) {
        host->call(staticCall("androidToast", {text("恭喜获得奖励")}));
        host->call(staticCall("slts", {16, text("适龄提示")}));
        host->call(staticCall("showNative", {30, 10, 40}));
        host->call(kAdMode);
        host->call(kCountryCode);
        EXPECT_THROW(host->call(staticCall("yszc")), ScriptError);
        host->setHostClass("com.example.NoSuchHost");
        EXPECT_THROW(host->call(HostCall{HostTarget::StaticMethod, "com.example.NoSuchHost", "more", {}}), ScriptError);
        // Puts the default class back, or the static calls of the next round would go to the
        // missing one.
        host->setHostClass(std::string(kDefaultHostClass));
    }
    EXPECT_EQ(jniLocalReferences(), before);
    takeCalls();
}

TEST_F(JniHostTest, MessagesFromJavaReachTheBridgeOnTheNextFrame) {
    Engine engine;
    FrameDriver driver(engine, 1.0f / 64.0f);
    BridgeSettings settings;
    settings.Locale_area = gnhw::CN;  // domestic: the host's ad mode counts
    engine.registerScene("Startup", [settings](Scene& s) { buildADManager(s, settings); });
    driver.load("Startup");
    driver.step();
    ADManager& bridge = *ADManager::_instance;
    EXPECT_EQ(activityInt("ggQueries"), 1);
    EXPECT_EQ(bridge.ggtype, 2);
    EXPECT_EQ(takeCalls(), "showBanner()");

    // Names the message that the double sends back once showVideo is called.
    setStaticString(*env, kHost, "videoOutcome", "onVideoComplete");
    int paid = 0;
    bridge.showVideo(Action([&] { ++paid; }), {});
    EXPECT_EQ(takeCalls(), "showVideo()");
    EXPECT_EQ(paid, 0);  // sent from a Java thread, it waits for the game's frame
    driver.step();
    EXPECT_EQ(paid, 1);
    EXPECT_NE(takeCalls().find("androidToast("), std::string::npos);

    // Only the bridge object takes messages, and both names must be there.
    EXPECT_EQ(staticString(*env, kHost, "trySendToCanvas"), "java.lang.IllegalArgumentException");
    EXPECT_EQ(staticString(*env, kHost, "trySendNull"), "java.lang.NullPointerException");
    driver.step();
    EXPECT_EQ(paid, 1);
    // One entry for the one accepted message; the two refused sends left no trace in the game.
    EXPECT_EQ(engine.log().count("==onVideoComplete=="), 1);
}

}  // namespace
}  // namespace jc::test
