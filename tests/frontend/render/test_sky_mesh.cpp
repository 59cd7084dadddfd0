#include "frontend/render/sky_mesh.hpp"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace jc {
namespace {

// Every triangle's front (the renderer's clockwise face) turned toward the centre, where the
// camera is: a triangle facing out would be culled and the sky would have holes.
void expectFacingTheCentre(const MeshData& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                        c = mesh.vertices[mesh.indices[t + 2]].position;
        ASSERT_LT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t / 3;
    }
    for (const Vertex& v : mesh.vertices) ASSERT_LE(glm::length(v.position), 1.0f + 1e-4f);
}

TEST(SkyMesh, DomeAndHaloFaceTheViewerInsideTheUnitSphere) {
    sky::SkyLook look;
    expectFacingTheCentre(sky::dome(look));
    expectFacingTheCentre(sky::moonHalo(look));
}

TEST(SkyMesh, StarsFollowTheSeedAndTheirCount) {
    sky::SkyLook look;
    const MeshData base = sky::dome(look);
    look.stars += 10;
    // Two triangles a star.
    EXPECT_EQ(sky::dome(look).indices.size(), base.indices.size() + 10 * 6);
    look.stars -= 10;
    EXPECT_EQ(sky::dome(look).vertices.size(), base.vertices.size());
    EXPECT_EQ(sky::dome(look).vertices.back().position, base.vertices.back().position);
    look.seed += 1;
    const MeshData reseeded = sky::dome(look);
    ASSERT_EQ(reseeded.vertices.size(), base.vertices.size());
    int moved = 0;
    for (size_t i = 0; i < base.vertices.size(); ++i)
        moved += reseeded.vertices[i].position != base.vertices[i].position;
    EXPECT_GT(moved, look.stars * 3);
    look.stars = -3;
    EXPECT_NO_FATAL_FAILURE(expectFacingTheCentre(sky::dome(look)));
}

}  // namespace
}  // namespace jc
