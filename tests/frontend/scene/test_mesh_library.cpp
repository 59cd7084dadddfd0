#include "frontend/scene/mesh_library.hpp"

#include "frontend/offscreen_gl.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace jc {
namespace {

class MeshLibraryTest : public test::DrawingTest {
protected:
    // Triangles drawn for one object of this mesh at a distance straight ahead of the camera.
    int trianglesAt(MeshHandle handle, float distance) {
        Frame frame;
        CameraView camera;
        camera.position = {0, 0, -distance};
        camera.fog = false;
        frame.cameras.push_back(camera);
        DrawItem item;
        item.mesh = handle;
        frame.items.push_back(item);
        return kit->renderer->render(frame, window->drawableSize()).triangles;
    }
};

std::shared_ptr<Mesh> meshOf(const std::string& name, std::vector<Primitive> parts) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    float y = 0.0f;
    for (Primitive p : parts) {
        mesh->parts.push_back(MeshPart{p, {0, y, 0}, {1, 0, 0, 0}, {2, 2, 2}, Color::white()});
        y += 2.0f;
    }
    return mesh;
}

// Near, a mesh shows its full cut; small on screen, anything with round parts shows its far
// cut of fewer triangles, while boxes (already as coarse as they get) stay as they are.
TEST_F(MeshLibraryTest, RoundMeshesHaveAFarCutDrawnWhereTheyAreSmall) {
    const auto tree = meshOf("tree", {Primitive::Cylinder, Primitive::Cone, Primitive::Cone});
    const auto crates = meshOf("crates", {Primitive::Cube, Primitive::Cube});
    const int treeNear = static_cast<int>(MeshLibrary::build(*tree).indices.size() / 3);
    const int treeFar = static_cast<int>(MeshLibrary::build(*tree, MeshCut::Far).indices.size() / 3);
    EXPECT_LT(treeFar, treeNear * 2 / 3);
    const MeshHandle treeHandle = kit->meshes->mesh(*tree);
    EXPECT_EQ(trianglesAt(treeHandle, 15.0f), treeNear);
    EXPECT_EQ(trianglesAt(treeHandle, 300.0f), treeFar);
    const MeshHandle cratesHandle = kit->meshes->mesh(*crates);
    EXPECT_EQ(trianglesAt(cratesHandle, 300.0f), trianglesAt(cratesHandle, 15.0f));
    const MeshHandle sphere = kit->meshes->primitive(Primitive::Sphere);
    EXPECT_LT(trianglesAt(sphere, 60.0f), trianglesAt(sphere, 3.0f));
}

// A tall mesh whose round parts are narrow shows its far cut where they are narrow on screen,
// though the whole is still large: a lamp post's pole (round, but facets show only across
// it) and lantern, a car's wheels. A lone sphere of
// the same size as the whole keeps its full cut at that distance.
TEST_F(MeshLibraryTest, TheFarCutFollowsTheSizeOfTheRoundParts) {
    auto post = std::make_shared<Mesh>();
    post->name = "post";
    post->parts.push_back(MeshPart{Primitive::Cylinder, {0, 0, 0}, {1, 0, 0, 0}, {0.3f, 4.0f, 0.3f}, Color::white()});
    post->parts.push_back(MeshPart{Primitive::Sphere, {0, 4.0f, 0}, {1, 0, 0, 0}, {0.8f, 0.8f, 0.8f}, Color::white()});
    const int postNear = static_cast<int>(MeshLibrary::build(*post).indices.size() / 3);
    const int postFar = static_cast<int>(MeshLibrary::build(*post, MeshCut::Far).indices.size() / 3);
    ASSERT_LT(postFar, postNear);
    const MeshHandle postHandle = kit->meshes->mesh(*post);
    // The window is 720 pixels high at a 60 degree view (the test window): at 40 m the post
    // (8 m) is about 125 pixels tall, its lantern (0.8 m) about 12 across, its pole 5.
    EXPECT_EQ(trianglesAt(postHandle, 2.0f), postNear);
    EXPECT_EQ(trianglesAt(postHandle, 40.0f), postFar);
    const MeshHandle sphere = kit->meshes->primitive(Primitive::Sphere);
    const int sphereNear = trianglesAt(sphere, 0.5f);
    // A sphere as large as the whole post at 40 m keeps its full cut.
    Frame frame;
    CameraView camera;
    camera.position = {0, 0, -40.0f};
    camera.fog = false;
    frame.cameras.push_back(camera);
    DrawItem item;
    item.mesh = sphere;
    item.model = glm::scale(glm::mat4(1.0f), glm::vec3(8.0f));
    frame.items.push_back(item);
    EXPECT_EQ(kit->renderer->render(frame, window->drawableSize()).triangles, sphereNear);
}

// Meshes readied ahead come up one a call, the primitives first, and are the ones later
// frames draw: a mesh of the same name met afterwards finds the readied one.
TEST_F(MeshLibraryTest, MeshesReadiedAheadAreTheOnesDrawn) {
    MeshLibrary& library = *kit->meshes;
    auto tall = meshOf("prop", {Primitive::Cube, Primitive::Cube, Primitive::Cube});
    std::weak_ptr<Mesh> queued = tall;
    library.prepare({tall, meshOf("other", {Primitive::Sphere})});
    tall.reset();
    int calls = 1;
    while (library.prepareNext()) ++calls;
    EXPECT_EQ(calls, 9 + 2) << "nine primitives, then the two meshes";
    EXPECT_TRUE(queued.expired()) << "the queue lets go of what it readied";
    EXPECT_FALSE(library.prepareNext());
    const MeshHandle drawn = library.mesh(*meshOf("prop", {Primitive::Cube}));
    EXPECT_EQ(trianglesAt(drawn, 20.0f), 3 * 12) << "the readied three boxes, not the later one box";
}

// A mesh's holes are given in its own space: a plane part moved and scaled has them cut where
// they lie in the mesh, not in the plane's unit space.
TEST(MeshLibraryBuild, HolesAreCutWhereTheyLieInTheMesh) {
    Mesh field;
    field.name = "field";
    field.parts.push_back(MeshPart{Primitive::Plane, {20, 0, 0}, {1, 0, 0, 0}, {2, 1, 2}, Color::white()});
    field.holes = {{18, -10, 22, 10}};  // a street 4 wide across the 20 x 20 plane at x 10..30
    const MeshData mesh = MeshLibrary::build(field);
    float area = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
        const float x = (a.x + b.x + c.x) / 3.0f;
        EXPECT_FALSE(x > 18.0f && x < 22.0f) << "a triangle left in the street at x " << x;
    }
    EXPECT_NEAR(area, 400.0f - 80.0f, 1e-2f);
}

}  // namespace
}  // namespace jc
