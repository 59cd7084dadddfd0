/*
 * Checks box and sphere shapes against answers worked out by hand. Small helpers place a shape by
 * position, turn and full side lengths, and tables of cases then go through the overlap test in
 * three dimensions and through the separation of footprints, whose push lies in the ground plane
 * and carries world z in its y. One more test follows a pose's scale and turn into the finished
 * box.
 */
#include "engine/physics/shapes.hpp"

#include "engine/core/math.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace jc::physics {
namespace {

// The product applies from right to left: a point is scaled, then turned, then moved. In another
// order the scale or the turn would also act on the position.
glm::mat4 pose(glm::vec3 at, glm::vec3 eulerDegrees = {0, 0, 0}, glm::vec3 scale = {1, 1, 1}) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(eulerZXY(eulerDegrees));
    return glm::scale(m, scale);
}

WorldShape box(glm::vec3 at, glm::vec3 size, glm::vec3 euler = {0, 0, 0}) {
    return boxShape(pose(at, euler), {0, 0, 0}, size);
}
WorldShape ball(glm::vec3 at, float r) { return sphereShape(pose(at), {0, 0, 0}, r); }

TEST(Shapes, OverlapInThreeDimensions) {
    struct Case {
        const char* what;
        WorldShape a, b;
        bool overlap;
    };
    // The box turned 45° has a half diagonal of 1.414, so its corner reaches x = 2.3 - 1.414 =
    // 0.886, inside the face at 1. The sphere off a corner is sqrt(0.6² + 0.6²) = 0.849 away from
    // it, more than its radius of 0.8, although the bounding boxes of the two overlap.
    const Case cases[] = {
        {"faces touching do not overlap", box({0, 0, 0}, {2, 2, 2}), box({2, 0, 0}, {2, 2, 2}), false},
        {"a sliver inside overlaps", box({0, 0, 0}, {2, 2, 2}), box({1.99f, 0, 0}, {2, 2, 2}), true},
        // Two boxes turned 45° whose outlines meet but whose corners miss: only the edge axes see it.
        {"turned corners that miss", box({0, 0, 0}, {2, 2, 2}, {0, 45, 45}),
         box({2.2f, 2.2f, 0}, {2, 2, 2}, {0, 45, 45}), false},
        {"box turned 45° reaching in with a corner", box({0, 0, 0}, {2, 2, 2}),
         box({2.3f, 0, 0}, {2, 2, 2}, {0, 45, 0}), true},
        {"same place, different heights", box({0, 0, 0}, {2, 2, 2}), box({0, 5, 0}, {2, 2, 2}), false},
        {"sphere off a corner", box({0, 0, 0}, {2, 2, 2}), ball({1.6f, 1.6f, 0}, 0.8f), false},
        {"sphere over a face", box({0, 0, 0}, {2, 2, 2}), ball({1.7f, 0, 0}, 0.8f), true},
        {"spheres apart", ball({0, 0, 0}, 1), ball({2.01f, 0, 0}, 1), false},
        {"spheres meeting", ball({0, 0, 0}, 1), ball({1.99f, 0, 0}, 1), true},
        {"flat box of no thickness", box({0, 0, 0}, {2, 0, 2}), box({0, 0, 0}, {1, 1, 1}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(overlaps(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(Shapes, ScaleAndParentsShapeTheBox) {
    const WorldShape s = boxShape(pose({10, 0, 0}, {0, 90, 0}, {2, 1, 1}), {1, 0, 0}, {1, 1, 1});
    // Local +X, scaled by 2, turned to world -Z.
    EXPECT_NEAR(s.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(s.center.z, -2.0f, 1e-5f);
    // The turn swaps the sides in the world: the one scaled from 1 to 2 now lies along z, the
    // unscaled one along x.
    EXPECT_NEAR(s.aabb.max.z - s.aabb.min.z, 2.0f, 1e-5f);
    EXPECT_NEAR(s.aabb.max.x - s.aabb.min.x, 1.0f, 1e-5f);
    EXPECT_TRUE(s.finite);
    EXPECT_FALSE(box({NAN, 0, 0}, {1, 1, 1}).finite);
}

TEST(Shapes, SeparationIsTheShortestPushOutOfTheOther) {
    struct Case {
        const char* what;
        WorldShape mover, fixed;
        glm::vec2 push;
    };
    // The push is what moves the mover clear. From the left its right side is at 4.5 and the wall
    // begins at 4, which gives -0.5. The ball with its centre inside has its far side at 0.4 and
    // must bring it to the face at 1, which gives 0.6.
    const Case cases[] = {
        {"box into a wall from the left", box({3.5f, 0, 0}, {2, 1, 4}), box({5, 0, 0}, {2, 1, 40}), {-0.5f, 0}},
        {"box into a wall from the right", box({6.2f, 0, 0}, {2, 1, 4}), box({5, 0, 0}, {2, 1, 40}), {0.8f, 0}},
        {"box under a turned box",
         box({0, 0, 0}, {2, 1, 2}),
         box({0, 0, 2.0f}, {2, 1, 2}, {0, 45, 0}),
         {0, -(1.0f + 1.41421f - 2.0f)}},
        {"ball against a box side", ball({0, 0, 1.8f}, 1), box({0, 0, 0}, {2, 1, 2}), {0, 0.2f}},
        {"ball with its centre inside", ball({0.9f, 0, 0}, 0.5f), box({0, 0, 0}, {2, 1, 2}), {0.6f, 0}},
        {"box against a ball", box({0, 0, 0}, {2, 1, 2}), ball({1.8f, 0, 0}, 1), {-0.2f, 0}},
        {"balls", ball({0, 0, 0}, 1), ball({1.5f, 0, 0}, 1), {-0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glm::vec2 push;
        ASSERT_TRUE(separation(footprintOf(c.mover), footprintOf(c.fixed), push)) << c.what;
        EXPECT_NEAR(push.x, c.push.x, 1e-4f) << c.what;
        EXPECT_NEAR(push.y, c.push.y, 1e-4f) << c.what;
    }
    glm::vec2 push;
    // Sides that touch at x = 1 count as apart, as in the overlap test.
    EXPECT_FALSE(separation(footprintOf(box({0, 0, 0}, {2, 1, 2})), footprintOf(box({2, 0, 0}, {2, 1, 2})), push));
}

}  // namespace
}  // namespace jc::physics
