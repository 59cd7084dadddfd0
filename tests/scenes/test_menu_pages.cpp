// The menu's pages with the bridge components placed on them, in each build and with ads on and
// off, through the real start-up and menu scenes.
#include "support/build_fixture.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "game/state/scene_names.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

using MenuBuild = BuildCase;

class MenuPagesBuilds : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        startUp();
    }
    void openMenu() {
        engine.loadScene(scenes::kMainMenu);
        driver.step(3);
    }
};

TEST_P(MenuPagesBuilds, TheMenuOffersOnlyWhatTheBuildHas) {
    const MenuBuild& b = GetParam();
    openMenu();
    EXPECT_TRUE(shown("Canvas/MenuPanel/Play"));
    EXPECT_EQ(shown("Canvas/MenuPanel/Video"), b.videos);
    EXPECT_EQ(shown("Canvas/MenuPanel/More"), b.domestic);
    EXPECT_EQ(shown("Canvas/MenuPanel/AgeRating"), b.domestic);
    EXPECT_EQ(shown("Canvas/MenuPanel/GameCentre/Offer"), b.domestic);
    // The shop's video button decides when the shop opens.
    ASSERT_TRUE(driver.press("Canvas/MenuPanel/Shop"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/ShopPanel/Card/Share"));
    EXPECT_EQ(shown("Canvas/ShopPanel/Card/Video"), b.videos);
    EXPECT_EQ(engine.log().count("script error"), 0);
}

// The links on the right stand one under another with no gap where a button is hidden (the
// video with ads off, more games overseas): each shown one a step below the one before.
TEST_P(MenuPagesBuilds, TheMenusLinksCloseUpWhereAButtonIsHidden) {
    openMenu();
    driver.runFor(0.1);
    const char* links[] = {"Settings", "Shop", "Video", "Share", "Rate", "More", "Exit"};
    std::vector<float> tops;
    for (const char* link : links) {
        GameObject& b = driver.object(std::string("Canvas/MenuPanel/") + link);
        if (b.activeInHierarchy()) tops.push_back(b.getComponent<RectTransform>()->anchoredPosition.y);
    }
    ASSERT_GE(tops.size(), 5u);
    const float pitch = tops[0] - tops[1];
    EXPECT_GT(pitch, 52.0f) << "apart by more than a button's height";
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_FLOAT_EQ(tops[i - 1] - tops[i], pitch) << links[i];
    EXPECT_EQ(tops.size(), 5u + (GetParam().videos ? 1u : 0u) + (GetParam().domestic ? 1u : 0u));
}

TEST_P(MenuPagesBuilds, TheHealthyGamingAdviceCoversTheFirstMenuOfARunForTwoSeconds) {
    const MenuBuild& b = GetParam();
    openMenu();
    EXPECT_EQ(shown("Canvas/HealthNotice/HealthCover"), b.domestic);
    driver.runFor(1.9);
    EXPECT_EQ(shown("Canvas/HealthNotice/HealthCover"), b.domestic);
    driver.runFor(0.2);
    EXPECT_FALSE(shown("Canvas/HealthNotice/HealthCover"));
    openMenu();  // the menu again in the same run: the advice is not shown twice
    EXPECT_FALSE(shown("Canvas/HealthNotice/HealthCover"));
    EXPECT_EQ(shown("Canvas/HealthNotice"), b.domestic);
}

TEST_P(MenuPagesBuilds, TheGameCentreRewardIsOfferedOnceADayInDomesticBuilds) {
    if (!GetParam().domestic) GTEST_SKIP() << "domestic builds only";
    openMenu();
    ASSERT_TRUE(driver.press("Canvas/MenuPanel/GameCentre/Offer"));
    EXPECT_TRUE(shown("Canvas/GameCentrePanel"));
    ASSERT_TRUE(driver.press("Canvas/GameCentrePanel/Card/Enter"));
    EXPECT_EQ(host.count("enterVivoGameCenter"), 1);
    host.send("enterVivoGameCenterSucccess");
    EXPECT_FALSE(shown("Canvas/MenuPanel/GameCentre/Offer"));
    EXPECT_FALSE(shown("Canvas/GameCentrePanel/Card/Enter"));
    EXPECT_EQ(host.toasts().back(), "恭喜获得奖励");
    ASSERT_TRUE(driver.press("Canvas/GameCentrePanel/Card/Back"));
    EXPECT_FALSE(shown("Canvas/GameCentrePanel"));
    openMenu();  // later the same day
    EXPECT_FALSE(shown("Canvas/MenuPanel/GameCentre/Offer"));
}

TEST_P(MenuPagesBuilds, OpeningTheDailyWheelAsksForAnInterstitial) {
    openMenu();
    driver.runFor(5.0);  // past the menu's own request
    host.clear();
    ASSERT_TRUE(driver.press("Canvas/MenuPanel/Daily"));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/DailyPanel"));
    // Ads off asks nothing of the host; the overseas build always has ads.
    EXPECT_EQ(host.count("showInsert"), GetParam().adMode == 0 && GetParam().domestic ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, MenuPagesBuilds,
                         ::testing::Values(MenuBuild{"domesticAdsOn", true, 5, true},
                                           MenuBuild{"domesticAdsOff", true, 0, false},
                                           // overseas builds ignore the host's ad mode
                                           MenuBuild{"overseasAdsOff", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jc::test
