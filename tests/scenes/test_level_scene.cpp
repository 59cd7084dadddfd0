#include "support/level_fixture.hpp"

#include "game/world/santa_position.hpp"

namespace jc::test {
namespace {

using LevelScene = LevelFixture;

TEST_F(LevelScene, Mode1Level3Cart2StartsTheChosenCartAndLevel) {
    startLevel({{"Mode", 1}, {"LevelIndex", 3}, {"CartNo", 2}});
    EXPECT_EQ(scriptErrors(), 0);
    EXPECT_TRUE(shown("Carts/Cart2"));
    for (int c : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(shown("Carts/Cart" + std::to_string(c))) << c;
    EXPECT_TRUE(shown("Levels/Level3"));
    EXPECT_FALSE(shown("Levels/Level1"));
    EXPECT_TRUE(shown("Canvas/GamePlayPanel"));
    const glm::vec3 p = object("Carts/Cart2").transform().position();
    EXPECT_FLOAT_EQ(p.x, -552.63f);
    EXPECT_FLOAT_EQ(p.y, -0.273f);
    EXPECT_FLOAT_EQ(p.z, 638.9f);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"DeliveryLevelStart 3"});
    EXPECT_TRUE(level().OnlyOnce);
}

} // namespace
} // namespace jc::test
