/*
 * Checks that an object carrying ADGGType hides itself when the host's ad mode is 0 and stays
 * active when it is 2.
 */
#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

using AdGgType = BridgeFixture;

TEST_F(AdGgType, WithAdsOffTheObjectGoesAMomentAfterEachActivation) {
    host.ggType = 0;
    start(domestic(), [](Scene& s) { s.create("VideoButton").addComponent<ADGGType>(); });
    EXPECT_FALSE(driver.isActive("VideoButton"));
    driver.object("VideoButton").setActive(true);
    EXPECT_TRUE(driver.isActive("VideoButton"));
    // Activation alone does not hide the object: it is still active until this step has run.
    driver.step();
    EXPECT_FALSE(driver.isActive("VideoButton"));
}

TEST_F(AdGgType, WithAdsOnTheObjectStays) {
    host.ggType = 2;
    start(domestic(), [](Scene& s) { s.create("VideoButton").addComponent<ADGGType>(); });
    seconds(1);
    EXPECT_TRUE(driver.isActive("VideoButton"));
}

}  // namespace
}  // namespace jc::test
