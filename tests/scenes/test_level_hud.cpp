#include "support/level_fixture.hpp"
#include "support/screen_box.hpp"

#include "platform/host/desktop_host.hpp"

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

const Rect kBanner{(1280 - kBannerWidth) / 2, 720 - kBannerHeight, kBannerWidth, kBannerHeight};
const Rect kAdClose{kAdCloseLeft, kAdCloseTop, kAdCloseSize, kAdCloseSize};

using LevelHud = LevelFixture;

TEST_F(LevelHud, NothingToPressLiesUnderTheBanner) {
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    std::vector<const GameObject*> all;
    pressables(object("Canvas"), all);
    ASSERT_GT(all.size(), 20u);
    for (const GameObject* g : all) {
        SCOPED_TRACE(g->path());
        const Rect box = screenBox(*g);
        EXPECT_FALSE(overlap(box, kBanner));
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, 1280);
        EXPECT_LE(box.y + box.height, 720);
    }
}

TEST_F(LevelHud, ThePauseButtonIsApartFromTheAdsCloseButtonAndUncoveredByTheCall) {
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    const Rect pause = screenBox(object("Canvas/GamePlayPanel/Pause"));
    EXPECT_FALSE(overlap(pause, kAdClose));
    EXPECT_FALSE(overlap(pause, screenBox(object("Canvas/CallPanel"))));
    // The call card itself, answer and reject included, lies clear of the top bar too.
    EXPECT_FALSE(overlap(pause, screenBox(object("Canvas/CallPanel/Card"))));
}

}  // namespace
}  // namespace jc::test
