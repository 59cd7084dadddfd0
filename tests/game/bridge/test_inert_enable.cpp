/*
 * Checks which openings of a panel with InertEnable ask the host for an interstitial. The openings
 * are counted in the static intime, which all the panels share, so the tests read or set it
 * directly.
 */
#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

// Two panels that may bring an interstitial when they open, on a bridge without spacing.
class InertEnableTest : public BridgeFixture {
protected:
    void SetUp() override {
        host.ggType = 5;
        BridgeSettings s = domestic();
        s.startAdtime = 3;
        start(s, [](Scene& scene) {
            for (const char* name : {"ShopPanel", "PausePanel"}) {
                auto& panel = scene.create(name);
                panel.addComponent<InertEnable>();
                // Panels start closed, so the first setActive(true) in a test is the first opening
                // counted.
                panel.setActive(false);
            }
            auto& delayed = scene.create("DelayedPanel");
            delayed.addComponent<InertEnable>().isdelay = true;
            delayed.setActive(false);
        });
    }
    void open(const char* name) {
        driver.object(name).setActive(true);
        driver.object(name).setActive(false);
    }
};

TEST_F(InertEnableTest, FromTheThirdOpeningOfAnyPanelOnEachOpeningAsks) {
    open("ShopPanel");
    open("PausePanel");
    EXPECT_EQ(calls("showInsert"), 0);
    EXPECT_EQ(loggedExactly("==PausePanel==intime==2"), 1);
    open("ShopPanel");
    EXPECT_EQ(calls("showInsert"), 1);
    open("PausePanel");
    EXPECT_EQ(calls("showInsert"), 2);
    // Two openings of each panel make 4, with requests on the third and fourth.
    EXPECT_EQ(InertEnable::intime, 4);
}

TEST_F(InertEnableTest, ADelayedCheckWaitsForGameTime) {
    // The count is already past the third opening, so only the delay can hold the request back.
    InertEnable::intime = 5;
    Time::setTimeScale(0);
    driver.object("DelayedPanel").setActive(true);
    seconds(3);
    EXPECT_EQ(calls("showInsert"), 0);
    Time::setTimeScale(1);
    driver.step();
    EXPECT_EQ(calls("showInsert"), 1);
}

}  // namespace
}  // namespace jc::test
