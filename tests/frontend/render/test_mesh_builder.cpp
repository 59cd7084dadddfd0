/*
 * Checks the triangle meshes the game draws, from MeshBuilder's single shapes and planes with
 * holes up to the props and carts that MeshLibrary builds from the scene code.
 * expectOutwardWinding() is the check they share, and the other tests add size, texture
 * coordinates, area, colour and triangle count. The shape and hole tests are parameterised: each
 * table row becomes a test of its own, named after the row, so names must differ within a table.
 */
#include "frontend/render/mesh_builder.hpp"

#include "frontend/scene/mesh_library.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/level_props.hpp"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace jc {
namespace {

// Every triangle's winding must agree with its vertices' normals, or culling eats the face.
void expectOutwardWinding(const MeshData& mesh, const std::string& what) {
    // A failed ASSERT leaves only this helper, and the test that called it goes on. The check for
    // an empty mesh matters because the loop below would pass one without looking at anything.
    ASSERT_FALSE(mesh.indices.empty()) << what;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
    int wrong = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices.at(mesh.indices[i]);
        const Vertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const Vertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        // The cross product points to the side from which a, b and c run counter-clockwise, and
        // its length is twice the triangle's area.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle squeezed to almost no area has no reliable direction and cannot be seen, so
        // it is left out.
        if (glm::length(face) < 1e-9f) continue;
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what;
}

struct PrimitiveCase {
    const char* name;
    // The placement is passed in, so the same row can be built both plain and mirrored.
    std::function<void(MeshBuilder&, const glm::mat4&)> add;
    glm::vec3 size;  // extent of the unit primitive
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, WindsOutwardHasUnitNormalsAndTheUsualSize) {
    const PrimitiveCase& p = GetParam();
    MeshBuilder builder;
    p.add(builder, glm::mat4(1.0f));
    const MeshData mesh = builder.build();
    expectOutwardWinding(mesh, p.name);
    // The bounds start inside out, so the first vertex sets both of them.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const Vertex& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << p.name;
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(hi[axis] - lo[axis], p.size[axis], 0.02f) << p.name << " axis " << axis;
}

// A mirroring placement (negative scale) must flip the winding along with the normals.
TEST_P(PrimitiveTest, MirroredPlacementStillWindsOutward) {
    const PrimitiveCase& p = GetParam();
    MeshBuilder builder;
    // The factors multiply to -1. A negative product turns every triangle over, so the builder has
    // to swap the corner order to keep the faces outward.
    p.add(builder, glm::scale(glm::mat4(1.0f), {-1.0f, 2.0f, 0.5f}));
    expectOutwardWinding(builder.build(), std::string(p.name) + " mirrored");
}

// Sizes are the full extent along x, y and z: the cylinder and the capsule are 2 high, and the
// plane is 10 by 10 and flat. GoogleTest accepts only letters, digits and underscores in these
// names, so they can be used as they are.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"box", [](MeshBuilder& b, const glm::mat4& m) { b.box(m); }, {1, 1, 1}},
        PrimitiveCase{"cylinder", [](MeshBuilder& b, const glm::mat4& m) { b.cylinder(m); }, {1, 2, 1}},
        PrimitiveCase{"cone", [](MeshBuilder& b, const glm::mat4& m) { b.cone(m); }, {1, 1, 1}},
        PrimitiveCase{"sphere", [](MeshBuilder& b, const glm::mat4& m) { b.sphere(m); }, {1, 1, 1}},
        PrimitiveCase{"capsule", [](MeshBuilder& b, const glm::mat4& m) { b.capsule(m); }, {1, 2, 1}},
        PrimitiveCase{"torus", [](MeshBuilder& b, const glm::mat4& m) { b.torus(m); }, {1, 0.3f, 1}},
        PrimitiveCase{"wedge", [](MeshBuilder& b, const glm::mat4& m) { b.wedge(m); }, {1, 1, 1}},
        PrimitiveCase{"plane", [](MeshBuilder& b, const glm::mat4& m) { b.plane(m, glm::vec4(1.0f), 4); }, {10, 0, 10}},
        PrimitiveCase{"quad", [](MeshBuilder& b, const glm::mat4& m) { b.quad(m); }, {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plane with holes: what is left covers the plane but the holes, keeps the whole plane's
// texture coordinates (the snow's pattern runs on under a cut), and its cells share their
// corners, so no crack can open between them.
struct HoleCase {
    const char* name;
    // Each hole is two opposite corners, x and z of the one and then of the other, in either
    // order.
    std::vector<glm::vec4> holes;
    float leftArea;  // of the unit plane's 100
};
void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }
class PlaneWithHoles : public ::testing::TestWithParam<HoleCase> {};

TEST_P(PlaneWithHoles, CoversAllButTheHolesKeepsItsTextureAndHasNoCracks) {
    const HoleCase& c = GetParam();
    const MeshData mesh = MeshBuilder().plane(glm::mat4(1.0f), glm::vec4(1.0f), 4, c.holes).build();
    expectOutwardWinding(mesh, c.name);
    float area = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        d = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the length of the cross product is the triangle's area. The sum catches what the
        // middle-point check below cannot: a triangle that reaches into a hole while its middle
        // lies outside, or a piece that is missing.
        area += 0.5f * glm::length(glm::cross(b - a, d - a));
        const glm::vec3 middle = (a + b + d) / 3.0f;
        for (const glm::vec4& h : c.holes)
            EXPECT_FALSE(middle.x > std::min(h.x, h.z) && middle.x < std::max(h.x, h.z) &&
                         middle.z > std::min(h.y, h.w) && middle.z < std::max(h.y, h.w))
                << c.name << ": a triangle in a hole at " << middle.x << ", " << middle.z;
    }
    EXPECT_NEAR(area, c.leftArea, 1e-3f) << c.name;
    std::set<std::pair<float, float>> corners;
    for (const Vertex& v : mesh.vertices) {
        // The plane runs from -5 to 5, so x -5 maps to 0, the centre to 0.5 and x 5 to 1, whatever
        // has been cut out.
        EXPECT_NEAR(v.uv.x, v.position.x / 10.0f + 0.5f, 1e-6f) << c.name;
        EXPECT_NEAR(v.uv.y, v.position.z / 10.0f + 0.5f, 1e-6f) << c.name;
        // insert() reports false for a position already in the set. The floats are compared
        // exactly, so cells that meet at a corner must use the very same vertex.
        EXPECT_TRUE(corners.insert({v.position.x, v.position.z}).second)
            << c.name << ": two vertices at " << v.position.x << ", " << v.position.z << " (a crack can open there)";
    }
    // Each edge is shared by two cells at most.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            const uint32_t p = mesh.indices[i + e], q = mesh.indices[i + (e + 1) % 3];
            // The smaller index goes first, so an edge walked in opposite directions by its two
            // triangles counts under one key.
            ++edges[{std::min(p, q), std::max(p, q)}];
        }
    for (const auto& [edge, uses] : edges) EXPECT_LE(uses, 2) << c.name;
}

// The areas follow from the 10 by 10 plane. The street takes 10 x 2, leaving 80. The hole past the
// edge runs from x 3 to 6 but is cut off at 5, so it takes 2 x 2 and leaves 96. The crossing takes
// 20 and 10 less the 2 they share, leaving 72.
INSTANTIATE_TEST_SUITE_P(
    Holes, PlaneWithHoles,
    ::testing::Values(HoleCase{"none", {}, 100.0f}, HoleCase{"a street across", {{-5.0f, -1.0f, 5.0f, 1.0f}}, 80.0f},
                      // Given corner to corner the other way round, and reaching past the edge.
                      HoleCase{"past the edge", {{6.0f, 4.0f, 3.0f, 2.0f}}, 96.0f},
                      HoleCase{"a crossing", {{-5.0f, -1.0f, 5.0f, 1.0f}, {-0.5f, -5.0f, 0.5f, 5.0f}}, 72.0f},
                      HoleCase{"off the plane", {{7.0f, 7.0f, 9.0f, 9.0f}}, 100.0f}),
    [](const auto& info) {
        // Test names may not hold spaces, so "a street across" becomes a_street_across.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(MeshBuilder, PartsKeepTheirColoursInOneMesh) {
    MeshBuilder b;
    b.box(glm::mat4(1.0f), {1, 0, 0, 1});
    b.sphere(glm::translate(glm::mat4(1.0f), {0, 2, 0}), {0, 0, 1, 1});
    const MeshData mesh = b.build();
    bool red = false, blue = false;
    for (const Vertex& v : mesh.vertices) {
        red = red || (v.colour == glm::u8vec4(255, 0, 0, 255));
        blue = blue || (v.colour == glm::u8vec4(0, 0, 255, 255));
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
    // The box reaches down to y -0.5 and the sphere, centred at 2, up to 2.5. The middle is
    // therefore 1, and half the height, 1.5, is the least the radius can be.
    EXPECT_NEAR(mesh.boundsCentre().y, 1.0f, 0.01f);
    EXPECT_GE(mesh.boundsRadius(), 1.5f);
}

// The town's houses, trees, cars and lamps and the carts and teams the game draws, as the
// renderer gets them: each stands on the ground, is wound outward and stays low-poly.
TEST(CompositeMeshes, StandOnTheGroundAndWindOutward) {
    std::vector<std::pair<std::string, MeshData>> models = {
        {"tree", MeshLibrary::build(*scenes::props::tree())},
        {"lamp", MeshLibrary::build(*scenes::props::lamp())},
    };
    for (int style = 0; style < 4; ++style) {
        // The style is passed for both arguments, so four pairings are built, not every
        // combination.
        models.emplace_back("house " + std::to_string(style), MeshLibrary::build(*scenes::props::house(style, style)));
        models.emplace_back("car " + std::to_string(style), MeshLibrary::build(*scenes::props::car(style)));
    }
    for (int cart = 0; cart < 7; ++cart) {
        const scenes::CartLook& look = scenes::cartLook(cart);
        models.emplace_back("cart " + std::to_string(cart), MeshLibrary::build(*look.body));
        // Each team member is a mesh of its own, apart from the cart's body, so each has to reach
        // the ground by itself.
        for (const scenes::TeamMember& member : look.team)
            models.emplace_back("cart " + std::to_string(cart) + " " + member.name, MeshLibrary::build(*member.mesh));
    }
    for (const auto& [name, mesh] : models) {
        expectOutwardWinding(mesh, name);
        float lowest = 1e9f;
        for (const Vertex& v : mesh.vertices) lowest = std::min(lowest, v.position.y);
        // The lowest vertex must be near 0 from either side, so a model that floats fails just as
        // one that sinks does.
        EXPECT_NEAR(lowest, 0.0f, 0.06f) << name;
        EXPECT_LT(mesh.indices.size() / 3, 3000u) << name << " is not low-poly";
    }
}

}  // namespace
}  // namespace jc
