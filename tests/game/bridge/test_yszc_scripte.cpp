/*
 * Checks that a domestic build leaves the component's object active, with one clickMore giving one
 * "yszc" host call, and that the same object is inactive once an overseas build has started.
 */
#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

using YszcScripteTest = BridgeFixture;

TEST_F(YszcScripteTest, DomesticBuildsShowThePrivacyButtonAndItOpensThePolicy) {
    start(domestic(), [](Scene& scene) { scene.create("Privacy").addComponent<YszcScripte>(); });
    ASSERT_TRUE(driver.isActive("Privacy"));
    driver.component<YszcScripte>("Privacy").clickMore();
    EXPECT_EQ(calls("yszc"), 1);
}

TEST_F(YszcScripteTest, OverseasBuildsHideIt) {
    start(overseas(), [](Scene& scene) { scene.create("Privacy").addComponent<YszcScripte>(); });
    EXPECT_FALSE(driver.isActive("Privacy"));
}

}  // namespace
}  // namespace jc::test
