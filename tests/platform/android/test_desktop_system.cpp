#include "engine/engine.hpp"
#include "platform/android/desktop_system.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// Desktop services whose launcher, clipboard, toast and interfaces are recorded, not real.
class DesktopSystemTest : public ::testing::Test {
protected:
    DesktopSystemOptions recorded() {
        DesktopSystemOptions o;
        // Reads launcherWorks at the time of the call, so a test can make the launcher fail after
        // the system has been built.
        o.launch = [this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return launcherWorks;
        };
        o.setClipboard = [this](const std::string& t) { clipboard.push_back(t); };
        o.toast = [this](const std::string& t) { toasts.push_back(t); };
        o.interfaces = [this] { return interfaces; };
        return o;
    }

    Engine engine;
    std::vector<std::vector<std::string>> launches;
    std::vector<std::string> clipboard, toasts;
    std::vector<NetworkInterface> interfaces;
    bool launcherWorks = true;
    // Declared last: the callbacks use the fields above, which are therefore built before the
    // system and destroyed after it.
    DesktopSystem system{recorded()};
};

TEST_F(DesktopSystemTest, WebAddressesGoToXdgOpenAsOneArgument) {
    // The & and $(reboot) would mean something to a shell. They must arrive untouched inside a
    // single argument.
    system.openUrl("https://www.example.com/a?b=1&c=$(reboot)");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", "https://www.example.com/a?b=1&c=$(reboot)"}));
}

TEST_F(DesktopSystemTest, AnythingButAWebAddressIsRefusedWithALogLine) {
    // "--help" would reach the launcher as an option, and the second https address is refused for
    // its space. Four addresses, four log lines.
    for (const char* bad : {"file:///home", "--help", "https://x.com/ spaced", "mailto:a@b.c"}) system.openUrl(bad);
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(engine.log().count("address not opened: only http and https addresses"), 4);
}

TEST_F(DesktopSystemTest, ALauncherThatFailsIsLogged) {
    launcherWorks = false;
    system.openUrl("https://example.com");
    EXPECT_EQ(engine.log().count("could not start xdg-open"), 1);
}

TEST_F(DesktopSystemTest, ShareCopiesTheTextAndSaysSo) {
    Intent intent;
    intent.setAction(Intent::ACTION_SEND).setType("text/plain");
    intent.putExtra(Intent::EXTRA_SUBJECT, "Jingle Cart");
    intent.putExtra(Intent::EXTRA_TEXT, "https://example.com/get");
    system.startActivity(Intent::createChooser(intent, "Share Via"));
    // The chooser wraps the intent, so the text has to be taken from the inner one. When both
    // extras are present the text wins over the subject.
    EXPECT_EQ(clipboard, (std::vector<std::string>{"https://example.com/get"}));
    EXPECT_EQ(system.clipboard(), "https://example.com/get");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("clipboard"), std::string::npos);

    // With no text extra, the subject is copied instead.
    Intent subjectOnly;
    subjectOnly.putExtra(Intent::EXTRA_SUBJECT, "Only a subject");
    system.startActivity(Intent::createChooser(subjectOnly, "Share Via"));
    EXPECT_EQ(clipboard.back(), "Only a subject");
}

TEST_F(DesktopSystemTest, NetworkIsReachableWhenAnInterfaceBesidesLoopbackIsUp) {
    struct Case {
        std::vector<NetworkInterface> list;
        NetworkReachability expected;
    };
    const std::vector<Case> cases{
        {{}, NetworkReachability::NotReachable},
        {{{"lo", true, true}}, NetworkReachability::NotReachable},
        {{{"lo", true, true}, {"eth0", false, false}}, NetworkReachability::NotReachable},
        {{{"lo", true, true}, {"wlan0", true, false}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
        // The callback returns this list whenever it is asked, so one system serves all the cases.
        // Only wlan0 counts: lo is loopback, and eth0 is down.
        interfaces = c.list;
        EXPECT_EQ(system.internetReachability(), c.expected);
    }
}

TEST_F(DesktopSystemTest, TheRuntimeExitDoesNothingOffAndroid) {
    EXPECT_FALSE(system.isAndroid());
    system.systemExit(0);  // still running
    EXPECT_EQ(engine.log().count("runtime exit(0) ignored"), 1);
}

TEST(SpawnDetached, StartsAProgramWithoutAShellAndReportsAMissingOne) {
    // The second string is a plain argument, which the program "true" ignores. A missing program
    // must give false, so a failed start has to be reported back to the caller, and an empty
    // command is refused too.
    EXPECT_TRUE(spawnDetached({"true", "; touch /tmp/never-made-by-a-shell"}));
    EXPECT_FALSE(spawnDetached({"/nonexistent/jinglecart-program"}));
    EXPECT_FALSE(spawnDetached({}));
}

}  // namespace
}  // namespace jc::test
