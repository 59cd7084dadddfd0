/*
 * Presses the buttons of the bridge's demo canvas by their path and compares the calls that reach
 * the host, then sends host messages back and reads the log for the rewards. Every test begins
 * with the overseas settings and the demo switched on.
 */
#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

class DemoPanel : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeSettings s = overseas();
        s.demo = true;
        start(s);
    }
    static std::string button(const std::string& method) { return "ADManager/Canvas_Demo/menu/" + method; }
};

TEST_F(DemoPanel, MenuBlinksOffAtTwoSecondsAndTheCountryIsLogged) {
    EXPECT_EQ(loggedExactly("US"), 1);
    seconds(2);
    EXPECT_FALSE(driver.isActive("ADManager/Canvas_Demo/menu"));
    // The waits add up: the menu is off at 2 seconds and on again at 4.
    seconds(2);
    EXPECT_TRUE(driver.isActive("ADManager/Canvas_Demo/menu"));
}

TEST_F(DemoPanel, EachButtonMakesItsBridgeRequest) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"showInsert", "showInsert()"},
        {"showVideo", "showVideo()"},
        {"showBanner", "showBanner()"},
        {"hidNative", "hideNative()"},
        {"showNative", "showNative(30, 10, 40)"},
        {"slts", "slts(16, null)"},
        {"more", "more()"},
        {"yszc", "yszc()"},
        {"enterGameCenter", "enterVivoGameCenter()"},
    };
    for (const auto& [method, sent] : cases) {
        SCOPED_TRACE(method);
        // Clearing before each press makes calls[0] the request of this button, and the size check
        // catches a button that sends more than one.
        host.clear();
        ASSERT_TRUE(driver.press(button(method)));
        ASSERT_EQ(host.calls.size(), 1u);
        EXPECT_EQ(host.calls[0].describe(), sent);
    }
    // Exit sends two calls, an interstitial and then the exit itself, so it cannot join the table,
    // whose loop demands exactly one.
    host.clear();
    seconds(1.0);  // past the interstitial spacing
    driver.press(button("exitgame"));
    EXPECT_EQ(host.methods(), (std::vector<std::string>{"showInsert", "exitGame"}));
}

TEST_F(DemoPanel, RewardsAreLogged) {
    driver.press(button("showVideo"));
    host.send("onVideoComplete");
    EXPECT_EQ(loggedExactly("这里写获得奖励的方法"), 1);
    driver.press(button("enterGameCenter"));
    const Action first = bridge().evgcsuccb;
    driver.press(button("enterGameCenter"));
    EXPECT_TRUE(bridge().evgcsuccb == first);  // one shared action for the run
    host.send("enterVivoGameCenterSucccess");
    EXPECT_EQ(loggedExactly("获得奖励"), 1);
}

}  // namespace
}  // namespace jc::test
