#include "game/state/save_keys.hpp"
#include "support/build_fixture.hpp"
#include "support/level_fixture.hpp"
#include "support/screen_box.hpp"

#include <gtest/gtest.h>
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "game/level/game_time.hpp"
#include "game/state/scene_names.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/desktop_host.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

namespace jc::test {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every button and held control under an object, shown or not.
void pressables(const GameObject& at, std::vector<const GameObject*>& out) {
    if (at.getComponent<Button>() || at.getComponent<EventTrigger>()) out.push_back(&at);
    for (const auto& child : at.children()) pressables(*child, out);
}

const Rect kAdClose{kAdCloseLeft, kAdCloseTop, kAdCloseSize, kAdCloseSize};

using LevelHud = LevelFixture;

// The reference screen is the part above the host's band (the frontend keeps the band free); the
// top-left corner is where an ad puts its close button.
TEST_F(LevelHud, EverythingToPressLiesOnTheScreenClearOfTheAdsCloseButton) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    std::vector<const GameObject*> all;
    pressables(object("Canvas"), all);
    ASSERT_GT(all.size(), 20u);
    for (const GameObject* g : all) {
        SCOPED_TRACE(g->path());
        const Rect box = screenBox(*g);
        EXPECT_FALSE(overlap(box, kAdClose));
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, 1280);
        EXPECT_LE(box.y + box.height, 720);
    }
}

TEST_F(LevelHud, ThePauseButtonIsApartFromTheAdsCloseButtonAndUncoveredByTheCall) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    const Rect pause = screenBox(object("Canvas/GamePlayPanel/Pause"));
    EXPECT_FALSE(overlap(pause, kAdClose));
    EXPECT_FALSE(overlap(pause, screenBox(object("Canvas/CallPanel"))));
    // The call card itself, answer and reject included, lies clear of the top bar too.
    EXPECT_FALSE(overlap(pause, screenBox(object("Canvas/CallPanel/Card"))));
}

}  // namespace
}  // namespace jc::test

// The level's panels with the bridge components placed on them, in each build and with ads on
// and off, played through the real start-up and level scenes.
namespace jc::test {
namespace {

using Build = BuildCase;

class LevelHudBuilds : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        engine.store().setInt(keys::kMode, 1);
        engine.store().setInt(keys::kLevelIndex, 1);
        startUp();
        engine.loadScene(scenes::kLevel);
        driver.step(2);
        ASSERT_TRUE(driver.runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    }
};

TEST_P(LevelHudBuilds, PauseAndFailedPanelsShowOnlyTheButtonsTheBuildOffers) {
    const Build& b = GetParam();
    driver.component<GameTime>("LevelTimer").Seconds = 2;
    ASSERT_TRUE(driver.press("Canvas/CallPanel/Card/Answer"));
    ASSERT_TRUE(driver.press("Canvas/GamePlayPanel/Pause"));
    driver.step(2);  // the ad check runs 0.01 s after the panel opens
    EXPECT_TRUE(shown("Canvas/PausePannel/Card/Resume"));
    EXPECT_EQ(shown("Canvas/PausePannel/Card/Skip"), b.videos);
    EXPECT_EQ(shown("Canvas/PausePannel/Card/Privacy"), b.domestic);
    EXPECT_EQ(shown("Canvas/PausePannel/Card/MoreGames"), b.domestic);

    ASSERT_TRUE(driver.press("Canvas/PausePannel/Card/Resume"));
    ASSERT_TRUE(driver.runUntil([&] { return shown("Canvas/OverPanel"); }, 8.0));
    driver.step(2);
    EXPECT_TRUE(shown("Canvas/OverPanel/Card/Restart"));
    EXPECT_EQ(shown("Canvas/OverPanel/Card/Skip"), b.videos);
    EXPECT_EQ(shown("Canvas/OverPanel/Card/Coins"), b.videos);
    EXPECT_EQ(engine.log().count("script error"), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, LevelHudBuilds,
                         ::testing::Values(Build{"domesticAdsOn", true, 1, true},
                                           Build{"domesticAdsOff", true, 0, false},
                                           // overseas builds ignore the host's ad mode
                                           Build{"overseasAdsOff", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jc::test
