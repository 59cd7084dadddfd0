/*
 * Checks two things about the built level scene: that the sky and the snow share one seed fixed by
 * mode and level, and which ground blobs are marked to stay at low quality.
 */
#include "support/level_fixture.hpp"

#include "engine/graphics/graphics.hpp"
#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

using LevelNight = LevelFixture;

TEST_F(LevelNight, EachLevelHasItsOwnSkyAndSnowTheSameOnEveryVisit) {
    std::vector<std::uint32_t> seeds;
    // The last visit repeats the first, so seeds[0] must equal seeds[3], while another level (1,
    // 4) or the same level in the other mode (2, 3) must differ from it.
    for (const auto& [mode, level] : {std::pair{1, 3}, std::pair{1, 4}, std::pair{2, 3}, std::pair{1, 3}}) {
        startLevel({{keys::kMode, mode}, {mode == 1 ? keys::kLevelIndex : keys::kLevelIndex2, level}});
        GameObject& env = object("Environment");
        ASSERT_NE(env.getComponent<NightSky>(), nullptr);
        ASSERT_NE(env.getComponent<SnowFall>(), nullptr);
        EXPECT_EQ(env.getComponent<NightSky>()->seed, env.getComponent<SnowFall>()->seed);
        seeds.push_back(env.getComponent<SnowFall>()->seed);
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(seeds[0], seeds[2]);
    EXPECT_EQ(seeds[0], seeds[3]);
}

TEST_F(LevelNight, ThePlayersCartKeepsItsShadowAndLanternLightAtLowQualityTheTownsGoFirst) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kCartNo, 4}});
    int kept = 0;
    for (const char* path : {"Shadow", "LanternPool"}) {
        const GroundBlob* blob = object(std::string("Carts/Cart4/") + path).getComponent<GroundBlob>();
        ASSERT_NE(blob, nullptr) << path;
        // The flag adds 0 or 1, so a sum of 2 means both blobs are kept.
        kept += blob->keptAtLow;
    }
    EXPECT_EQ(kept, 2);
    // Every traffic car has a shadow and every lamp its pool, and those go at Low.
    for (const char* root : {"Traffic", "Town/Lamps"}) {
        int blobs = 0;
        // Only direct children are looked at, and those without a blob are passed over.
        for (const auto& child : object(root).children())
            if (const GroundBlob* blob = child->getComponent<GroundBlob>()) {
                ++blobs;
                EXPECT_FALSE(blob->keptAtLow) << child->name;
            }
        // Without this count, a root with no blobs would pass with nothing checked.
        EXPECT_GT(blobs, 10) << root;
    }
}

}  // namespace
}  // namespace jc::test
