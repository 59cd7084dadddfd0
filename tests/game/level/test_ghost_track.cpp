#include "game/level/ghost_track.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace jc::test {
namespace {

using ghost::Pose;

// A straight route along +x: start at 0, checkpoints at 10, 20 and the door at 30.
const std::vector<glm::vec2> kPath{{0, 0}, {10, 0}, {20, 0}, {30, 0}};

TEST(GhostTrack, RouteProgressCountsTheLegsDrivenAndHowNearTheNextCheckpointIs) {
    struct Case {
        int next;
        glm::vec2 at;
        float progress;
    };
    const Case cases[] = {
        {1, {0, 0}, 0.0f},      {1, {4, 0}, 4.0f},  {1, {-5, 0}, 0.0f},  // behind the start counts as the start
        {2, {12, 0}, 12.0f},    {2, {5, 0}, 10.0f},                      // a leg is never counted backwards
        {3, {28, 3}, 26.3944f},                                          // beside the road: by the distance
        {4, {99, 0}, 30.0f},    {0, {3, 0}, 0.0f},                       // past the last, or before the first
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ghost::routeProgress(kPath, c.next, c.at), c.progress, 1e-3f) << c.next << " " << c.at.x;
}

ghost::Run runOf(std::vector<Pose> poses) {
    ghost::Run r;
    r.mode = 1;
    r.level = 1;
    r.millis = static_cast<int>(poses.back().seconds * 1000.0f);
    r.poses = std::move(poses);
    return r;
}

TEST(GhostTrack, ThePoseBetweenTwoSamplesIsBetweenThemAndTurnsTheShortWay) {
    const ghost::Track t(runOf({{0.0f, 0.0f, {0, 0, 0}, 170.0f}, {1.0f, 10.0f, {10, 2, 0}, -170.0f}}));
    const Pose mid = t.poseAt(0.5f);
    EXPECT_FLOAT_EQ(mid.position.x, 5.0f);
    EXPECT_FLOAT_EQ(mid.position.y, 1.0f);
    EXPECT_FLOAT_EQ(mid.progress, 5.0f);
    // From 170 to -170 is 20 degrees through 180, not 340 back through 0.
    EXPECT_NEAR(std::fabs(mid.heading), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.poseAt(-1.0f).position.x, 0.0f);
    EXPECT_FLOAT_EQ(t.poseAt(9.0f).position.x, 10.0f);
}

// The gap is measured at the same place on the route: when the ghost first got there. A ghost
// that went back a little (a reversing turn) is taken at its first passing.
TEST(GhostTrack, TheGapIsTheTimeSinceTheGhostFirstGotAsFarAlongTheRoute) {
    const ghost::Track t(runOf({{0.0f, 0.0f, {}, 0.0f},
                                {1.0f, 10.0f, {}, 0.0f},
                                {2.0f, 8.0f, {}, 0.0f},
                                {3.0f, 20.0f, {}, 0.0f},
                                {4.0f, 30.0f, {}, 0.0f}}));
    EXPECT_FLOAT_EQ(t.secondsAt(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(t.secondsAt(5.0f), 0.5f);
    EXPECT_FLOAT_EQ(t.secondsAt(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(t.secondsAt(15.0f), 2.5f);
    EXPECT_FLOAT_EQ(t.secondsAt(99.0f), 4.0f) << "beyond its end: its last time";
    EXPECT_FLOAT_EQ(t.gap(1.7f, 10.0f), 0.7f) << "behind";
    EXPECT_FLOAT_EQ(t.gap(2.0f, 25.0f), -1.5f) << "ahead";
}

TEST(GhostTrack, TheGapReadsWithItsSignInTenths) {
    const std::pair<float, const char*> cases[] = {{1.23f, "+1.2"}, {-0.84f, "-0.8"},  {0.04f, "0.0"},
                                                   {-0.04f, "0.0"}, {12.96f, "+13.0"}, {-0.05f, "-0.1"}};
    for (const auto& [gap, text] : cases) EXPECT_EQ(ghost::gapText(gap), text) << gap;
}

}  // namespace
}  // namespace jc::test
