// The share button through the real "MainMenu".
#include "support/menu_fixture.hpp"

#include "game/menu/share_and_rate.hpp"
#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

using Share = MenuFixture;

// Three presses come with no frame run between them, so the total must already be right before a
// sheet opens: 20 + 3 × 50 = 170, in the saved key and on the coin label alike.
TEST_F(Share, EachPressWhileOnlinePaysFiftyAndOpensTheShareSheet) {
    openMenu({{keys::kTotalSP, 20}});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(press("Canvas/MenuPanel/Share"));
    EXPECT_EQ(key(keys::kTotalSP), 170);
    EXPECT_EQ(coinLabel(), "170");
    // The sheet opens at the end of the frame.
    EXPECT_TRUE(system.shares.empty());
    run(0.02);
    // Presses made within one frame are not merged; each of the three leaves its own sheet.
    ASSERT_EQ(system.shares.size(), 3u);
    const ChooserIntent& sheet = system.shares.front();
    EXPECT_EQ(sheet.title, "Share Via");
    EXPECT_EQ(sheet.target.action, Intent::ACTION_SEND);
    EXPECT_EQ(sheet.target.type, "text/plain");
    // The menu's build is the domestic one: the message reads in Chinese.
    EXPECT_EQ(sheet.target.extra(Intent::EXTRA_SUBJECT), "圣诞铃铛车");
    // Stops the test when the text is absent, because the next line reaches through the result
    // with an arrow.
    ASSERT_TRUE(sheet.target.extra(Intent::EXTRA_TEXT));
    EXPECT_NE(sheet.target.extra(Intent::EXTRA_TEXT)->find("《圣诞铃铛车》"), std::string::npos);
}

TEST_F(Share, OfflineThePressDoesNothing) {
    system.reachability = NetworkReachability::NotReachable;
    openMenu({{keys::kTotalSP, 20}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Share"));
    run(0.1);
    EXPECT_EQ(key(keys::kTotalSP), 20);
    EXPECT_TRUE(system.shares.empty());
    // One press asks for the network state exactly once, and running on for 0.1 s does not ask
    // again.
    EXPECT_EQ(system.reachabilityQueries, 1);
}

TEST_F(Share, AnEmptySubjectStillSendsTheText) {
    openMenu();
    component<ShareAndRate>("Canvas/ShopPanel/Card/Share").subject.clear();
    ASSERT_TRUE(press("Canvas/MenuPanel/Shop"));
    ASSERT_TRUE(press("Canvas/ShopPanel/Card/Share"));
    run(0.02);
    ASSERT_EQ(system.shares.size(), 1u);
    // The subject is still handed over, as an empty string.
    EXPECT_EQ(system.shares[0].target.extra(Intent::EXTRA_SUBJECT), "");
    EXPECT_TRUE(system.shares[0].target.extra(Intent::EXTRA_TEXT));
    EXPECT_EQ(key(keys::kTotalSP), 50);
}

}  // namespace
}  // namespace jc::test
