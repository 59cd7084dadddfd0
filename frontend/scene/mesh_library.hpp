#pragma once

#include "engine/graphics/mesh.hpp"
#include "frontend/gl/renderer.hpp"
#include "frontend/render/mesh_data.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace jc {

// How finely round parts (spheres, cylinders, cones, capsules, tori) are cut: the near cut
// for what is big on screen, the far one (half the sides) for what is small.
enum class MeshCut { Near, Far };

// Turns the engine's mesh descriptions into uploaded meshes, once each: primitives by kind,
// built meshes by their name. Anything with round parts also gets its far cut, which the
// renderer draws where it is small on screen.
class MeshLibrary {
public:
    explicit MeshLibrary(Renderer& renderer) : renderer_(renderer) {}
    // The uploaded unit primitive.
    MeshHandle primitive(Primitive kind);
    // The uploaded built mesh; the first mesh seen under a name is the one kept for it.
    MeshHandle mesh(const Mesh& mesh);
    // The triangles of a built mesh, its parts placed and painted.
    static MeshData build(const Mesh& mesh, MeshCut cut = MeshCut::Near);
    // Queues meshes to upload ahead of the scenes that show them, one per prepareNext, so that
    // a scene's first frame finds them ready instead of building them all at once.
    void prepare(std::vector<std::shared_ptr<const Mesh>> meshes);
    // Uploads the next queued mesh (the primitives first); false once nothing is left.
    bool prepareNext();

private:
    MeshHandle upload(const MeshData& near, const MeshData* far, float roundShare);
    // The half-width of the widest round part as a share of the mesh's radius.
    static float roundShare(const Mesh& mesh, float radius);
    Renderer& renderer_;
    std::unordered_map<int, MeshHandle> primitives_;
    std::unordered_map<std::string, MeshHandle> built_;
    std::vector<std::shared_ptr<const Mesh>> queued_;  // taken from the front
    size_t nextQueued_ = 0;
    int nextPrimitive_ = 0;
};

}  // namespace jc
