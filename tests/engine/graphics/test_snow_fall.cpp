#include "engine/graphics/snow_fall.hpp"

#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <cmath>

namespace jc {
namespace {

bool inBox(const SnowFall& snow, glm::vec3 p, glm::vec3 centre) {
    const glm::vec3 d = glm::abs(p - centre);
    return d.x <= snow.box.x * 0.5f + 1e-3f && d.y <= snow.box.y * 0.5f + 1e-3f && d.z <= snow.box.z * 0.5f + 1e-3f;
}

TEST(SnowFall, EveryFlakeStaysInTheBlockRoundTheCameraWhereverAndWheneverItIs) {
    SnowFall snow;
    const glm::vec3 centres[] = {{0, 0, 0}, {-552.6f, 7.0f, 638.9f}, {12000.0f, -40.0f, -9000.0f}};
    const double times[] = {0.0, 0.02, 61.3, 3600.0 * 5};
    for (const glm::vec3& c : centres)
        for (double t : times)
            for (int i = 0; i < snow.flakes; ++i)
                ASSERT_TRUE(inBox(snow, snow.flakeAt(i, t, c), c)) << i << " at " << t << " round " << c.x;
}

TEST(SnowFall, TheSameSeedAndTimeGiveTheSameSnowAndAnotherSeedOther) {
    SnowFall a, b, other;
    other.seed = 2;
    const glm::vec3 c{30, 5, -20};
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.flakeAt(i, 12.34, c), b.flakeAt(i, 12.34, c));
        if (a.flakeAt(i, 12.34, c) != other.flakeAt(i, 12.34, c)) ++differ;
    }
    EXPECT_EQ(differ, 100);
}

TEST(SnowFall, FlakesStayPutInTheWorldWhileTheCameraMovesAndFallOverTime) {
    SnowFall snow;
    const glm::vec3 here{0, 0, 0}, nearBy{3, 0, -2};
    int kept = 0, fell = 0;
    for (int i = 0; i < snow.flakes; ++i) {
        const glm::vec3 p = snow.flakeAt(i, 10.0, here);
        // A flake well inside both blocks is the same flake at the same place.
        if (inBox(snow, p, nearBy) && glm::all(glm::lessThan(glm::abs(p - nearBy), snow.box * 0.5f - 0.5f))) {
            EXPECT_EQ(snow.flakeAt(i, 10.0, nearBy), p) << i;
            ++kept;
        }
        const glm::vec3 later = snow.flakeAt(i, 10.1, here);
        if (later.y < p.y) ++fell;
    }
    EXPECT_GT(kept, snow.flakes / 2);
    // All but those that came back in at the top in that tenth of a second.
    EXPECT_GT(fell, snow.flakes * 95 / 100);
}

TEST(SnowFall, LowQualityDropsAShareOfTheFlakes) {
    SnowFall snow;
    snow.flakes = 480;
    EXPECT_EQ(snow.flakeCount(GraphicsQuality::High), 480);
    EXPECT_EQ(snow.flakeCount(GraphicsQuality::Low), 120);
    snow.flakes = -5;
    EXPECT_EQ(snow.flakeCount(GraphicsQuality::High), 0);
}

TEST(SnowFall, AFarFlakeOrOneOnASmallScreenIsDrawnLargeEnoughToShow) {
    SnowFall snow;
    struct Case {
        float distance, pixelsAtUnit;
        bool ownSize;  // near enough to span its pixels at its own size
    };
    // 312 pixels a unit at a unit's distance is a 360-pixel-high view of 60 degrees; 935, 1080.
    const Case cases[] = {{5, 312, true},  {12, 312, true},  {20, 312, false}, {40, 312, false},
                          {20, 935, true}, {40, 935, false}, {0, 312, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " units at " << c.pixelsAtUnit);
        const float size = snow.drawnSize(c.distance, c.pixelsAtUnit);
        if (c.ownSize) {
            EXPECT_FLOAT_EQ(size, snow.flakeSize);
        } else {
            EXPECT_GT(size, snow.flakeSize);
            EXPECT_NEAR(size * c.pixelsAtUnit / c.distance, snow.minPixels, 1e-3f);
        }
    }
    // No screen to go by: the flake's own size.
    EXPECT_FLOAT_EQ(snow.drawnSize(30, 0), snow.flakeSize);
}

TEST(SnowFall, TheBlockSitsAheadOfTheCameraAlongItsHeadingOnly) {
    SnowFall snow;
    // A camera pitched down still has the block ahead of it at the same height.
    const glm::vec3 centre = snow.centreFor({10, 5, 0}, glm::normalize(glm::vec3(0, -0.5f, 1)));
    EXPECT_NEAR(centre.x, 10.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 5.0f + snow.lift, 1e-4f);
    EXPECT_NEAR(centre.z, snow.ahead, 1e-4f);
    // Looking straight down there is no heading to go by: the block still has a place.
    const glm::vec3 down = snow.centreFor({0, 0, 0}, {0, -1, 0});
    EXPECT_TRUE(std::isfinite(down.x) && std::isfinite(down.z));
}

}  // namespace
}  // namespace jc
