/*
 * Checks LineMesher::append(), which turns a line's points into a ribbon turned toward the eye
 * position it is given. Each point that is kept adds two vertices, a line width apart, and
 * neighbouring points are joined by two triangles. Input that cannot form a ribbon adds nothing,
 * and no position may become NaN.
 */
#include "frontend/render/line_mesher.hpp"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace jc {
namespace {

TEST(LineMesher, RibbonHasTheLineWidthAcrossTheView) {
    LineItem line;
    line.points = {{0, 0, 0}, {10, 0, 0}};
    line.width = 0.4f;
    MeshData mesh;
    LineMesher::append(line, {5, 0, -10}, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ASSERT_EQ(mesh.indices.size(), 6u);
    // Seen from -Z the ribbon spreads along Y (across the view), not toward the eye.
    EXPECT_NEAR(glm::length(mesh.vertices[0].position - mesh.vertices[1].position), 0.4f, 1e-5f);
    EXPECT_NEAR(std::abs(mesh.vertices[0].position.y - mesh.vertices[1].position.y), 0.4f, 1e-5f);
}

TEST(LineMesher, RepeatedPointsAndShortLinesAddNothingBroken) {
    struct Case {
        std::vector<glm::vec3> points;
        float width;
        size_t vertices;
    };
    // In the fourth row the repeated point is dropped, and the two left give 4 vertices. A stretch
    // of no length has no direction, and normalising it would give NaN.
    const Case cases[] = {
        {{}, 1.0f, 0},
        {{{1, 1, 1}}, 1.0f, 0},
        {{{1, 1, 1}, {1, 1, 1}}, 1.0f, 0},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 5}}, 1.0f, 4},
        {{{0, 0, 0}, {0, 0, 5}}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        LineItem line;
        line.points = c.points;
        line.width = c.width;
        MeshData mesh;
        LineMesher::append(line, {0, 10, 0}, mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        for (const Vertex& v : mesh.vertices) EXPECT_FALSE(glm::any(glm::isnan(v.position)));
    }
}

// A line pointing straight at the eye has no "across" direction; it must still be finite.
TEST(LineMesher, LineTowardTheEyeStaysFinite) {
    LineItem line;
    line.points = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    MeshData mesh;
    LineMesher::append(line, {0, 0, -5}, mesh);
    // All three points are kept, two vertices each, although the line and the view run the same
    // way and their cross product is zero.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    for (const Vertex& v : mesh.vertices) EXPECT_FALSE(glm::any(glm::isnan(v.position)));
}

}  // namespace
}  // namespace jc
