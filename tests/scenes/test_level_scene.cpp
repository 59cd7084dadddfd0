#include "support/level_fixture.hpp"

#include "game/world/santa_position.hpp"
#include "scenes/level_data.hpp"

#include <fstream>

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
    EXPECT_EQ(analytics.customNames(), std::vector<std::string>{"DeliveryLevelStart 3"});
    EXPECT_TRUE(level().OnlyOnce);
}

} // namespace
} // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelScene, ABadLevelFileGivesAPlainErrorSceneNotACrash) {
    const auto bad = dir / "levels.json";
    {
        std::ofstream out(bad);
        out << "{\"format\": [], \"clockSeconds\": 90, \"cartSpot\": [0, 0, 0], \"modes\": {\"1\": []}}";
    }
    scenes::useLevelFile(bad);
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    scenes::useLevelFile({});
    run(2);
    EXPECT_TRUE(logged("the level scene cannot be built"));
    EXPECT_TRUE(logged(bad.string() + ": mode 1: must list exactly 21 levels"));
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find("exactly 21 levels"), std::string::npos);
    EXPECT_FALSE(LevelManager::Instance);
}

} // namespace
} // namespace jc::test
