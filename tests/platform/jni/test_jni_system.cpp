/*
 * Tests JniSystem, which carries the game's requests for web pages, sharing, network state and
 * exit over to Java. Each test first sets static fields of the activity double to describe a
 * phone, then calls a service and compares the events the double wrote down. Refusals and Java
 * exceptions do not reach the caller: they show up as warnings in the engine's log, or as a
 * network that is not reachable. The double's fields and events outlive a test, so the fixture
 * resets both before it creates the system.
 */
#include "platform/jni/jni_system.hpp"

#include "engine/core/engine.hpp"
#include "java_vm.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jc::test {
namespace {

constexpr const char* kPhone = "android/app/Activity";

// The phone's services on the test VM, with the game's own SystemServices.java over Java doubles
// of the framework's activity, intents and connectivity service. After each test no exception
// is left pending and -Xcheck:jni found no misuse.
class JniSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = TestVm::get().env;
        activity = newTestActivity(*env);
        // Each test starts without an active network, so one that wants a connection has to set a
        // type.
        setStaticInt(*env, kPhone, "networkType", -1);
        setStaticBool("networkConnected", true);
        setStaticBool("noConnectivityService", false);
        setStaticBool("noApps", false);
        setStaticString(*env, kPhone, "failing", nullptr);
        takeEvents();
        // The second callback stands in for the game loop's way out; here it only counts how often
        // it is asked.
        system = std::make_unique<JniSystem>(
            *TestVm::get().vm, [this](JNIEnv& e) { return e.NewLocalRef(activity); }, [this] { ++left; });
        printedBefore = TestVm::printed().size();
    }
    void TearDown() override {
        // Goes before the activity's reference is released, because the system's callback reads
        // that reference.
        system.reset();
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteGlobalRef(activity);
        EXPECT_EQ(TestVm::printed().substr(printedBefore), "");
    }

    // The field must be a Java boolean, signature Z; the shared helpers cover String and int
    // fields only.
    void setStaticBool(const char* field, bool value) {
        jclass c = env->FindClass(kPhone);
        env->SetStaticBooleanField(c, env->GetStaticFieldID(c, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
        env->DeleteLocalRef(c);
    }
    std::string takeEvents() { return phoneEvents(*env); }

    Engine engine;  // the services' warnings go to its log
    JNIEnv* env = nullptr;
    jobject activity = nullptr;
    std::unique_ptr<JniSystem> system;
    int left = 0;
    size_t printedBefore = 0;
};

TEST_F(JniSystemTest, WebAddressesOpenInAViewIntentAndOnlyHttpAndHttpsGetThere) {
    EXPECT_TRUE(system->isAndroid());
    struct Case {
        const char* url;
        const char* started;  // empty: refused before Java
    };
    const std::vector<Case> cases{
        {"https://www.example.org/jingle-cart",
         "startActivity android.intent.action.VIEW https://www.example.org/jingle-cart"},
        {"http://a.example.org/?q=圣诞", "startActivity android.intent.action.VIEW http://a.example.org/?q=圣诞"},
        {"file:///data/data/com.jinglecart.game/files/save.txt", ""},
        {"intent://scan/#Intent;scheme=zxing;end", ""},
        {"javascript:alert(1)", ""},
        {"https://exa mple.org/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each row, or a warning from an earlier refusal would still be found by the
        // check below.
        engine.log().clear();
        system->openUrl(c.url);
        EXPECT_EQ(takeEvents(), c.started);
        // The warning has to appear exactly when nothing was started. For the file address the
        // expected event is empty, so the log must hold it; for the first address it must not. The
        // last row shows that a web scheme alone is not enough, as its space gets it refused.
        EXPECT_EQ(engine.log().contains("address not opened"), std::string(c.started).empty());
    }

    // A phone with no browser: nothing opens, and the log says why.
    setStaticBool("noApps", true);
    system->openUrl("https://www.example.org/");
    EXPECT_EQ(takeEvents(), "");
    EXPECT_TRUE(engine.log().contains("no app on this phone opens https://www.example.org/"));
}

TEST_F(JniSystemTest, AShareShowsTheShareSheetAroundASendIntentWithItsExtrasInOrder) {
    Intent send;
    send.setAction(Intent::ACTION_SEND).setType("text/plain");
    send.putExtra(Intent::EXTRA_SUBJECT, "圣诞老人的雪橇");
    send.putExtra(Intent::EXTRA_TEXT, "来玩 Play it https://play.example.org/x");
    // The chooser wraps the send intent, so the event shows the title outside and the send intent
    // with its extras inside the braces.
    system->startActivity(Intent::createChooser(send, "Share Via"));
    EXPECT_EQ(takeEvents(),
              "startActivity android.intent.action.CHOOSER \"Share Via\" {android.intent.action.SEND type=text/plain "
              "[android.intent.extra.SUBJECT=圣诞老人的雪橇] [android.intent.extra.TEXT=来玩 Play it "
              "https://play.example.org/x]}");

    setStaticBool("noApps", true);
    system->startActivity(Intent::createChooser(send, "Share Via"));
    EXPECT_EQ(takeEvents(), "");
    EXPECT_TRUE(engine.log().contains("no app on this phone takes the share \"Share Via\""));
}

TEST_F(JniSystemTest, TheNetworkStateComesFromTheConnectivityService) {
    struct Case {
        const char* name;
        int type;  // -1: no active network
        bool connected;
        bool noService;
        NetworkReachability expected;
    };
    // The last row keeps a connected wifi, so only the missing service can explain the result.
    const std::vector<Case> cases{
        {"wifi", 1, true, false, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ethernet", 9, true, false, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"mobile data", 0, true, false, NetworkReachability::ReachableViaCarrierDataNetwork},
        {"wifi still connecting", 1, false, false, NetworkReachability::NotReachable},
        {"no active network", -1, true, false, NetworkReachability::NotReachable},
        {"no connectivity service", 1, true, true, NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three fields are written for each row, because the doubles keep the values of the
        // row before.
        setStaticInt(*env, kPhone, "networkType", c.type);
        setStaticBool("networkConnected", c.connected);
        setStaticBool("noConnectivityService", c.noService);
        EXPECT_EQ(system->internetReachability(), c.expected);
    }
}

TEST_F(JniSystemTest, TheExitFinishesTheActivityOnItsOwnThreadAndEndsTheGamesLoop) {
    system->systemExit(0);
    // The finish is handed to the activity's UI thread, so reading the events without waiting
    // could come too early.
    waitForUiThread(*env);
    EXPECT_EQ(takeEvents(), "finish on ui");
    EXPECT_EQ(left, 1);
}

TEST_F(JniSystemTest, AJavaExceptionIsClearedAndLoggedAndTheServicesGoOn) {
    setStaticString(*env, kPhone, "failing", "getSystemService");
    // A connected wifi would count as reachable, so the answer below can only come from the
    // exception.
    setStaticInt(*env, kPhone, "networkType", 1);
    EXPECT_EQ(system->internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(engine.log().contains("java.lang.SecurityException: ACCESS_NETWORK_STATE is not granted"));
    EXPECT_FALSE(env->ExceptionCheck());

    setStaticString(*env, kPhone, "failing", "startActivity");
    system->openUrl("https://www.example.org/");
    EXPECT_TRUE(engine.log().contains("address not opened: SystemServices.openUrl threw java.lang.SecurityException"));
    EXPECT_FALSE(env->ExceptionCheck());

    setStaticString(*env, kPhone, "failing", nullptr);
    EXPECT_EQ(system->internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    system->openUrl("https://www.example.org/");
    // No events were taken since the set-up, so this also shows that the refused start recorded
    // nothing.
    EXPECT_EQ(takeEvents(), "startActivity android.intent.action.VIEW https://www.example.org/");
}

}  // namespace
}  // namespace jc::test
