#pragma once

#include "engine/graphics/mesh.hpp"
#include "frontend/render/mesh_data.hpp"
#include "frontend/render/renderer.hpp"

#include <string>
#include <unordered_map>

namespace jc {

// Turns the engine's mesh descriptions into uploaded meshes, once each: primitives by kind,
// built meshes by their name.
class MeshLibrary {
public:
    explicit MeshLibrary(Renderer& renderer) : renderer_(renderer) {}
    // The uploaded unit primitive.
    MeshHandle primitive(Primitive kind);
    // The uploaded built mesh; the first mesh seen under a name is the one kept for it.
    MeshHandle mesh(const Mesh& mesh);
    // The triangles of a built mesh, its parts placed and painted.
    static MeshData build(const Mesh& mesh);

private:
    Renderer& renderer_;
    std::unordered_map<int, MeshHandle> primitives_;
    std::unordered_map<std::string, MeshHandle> built_;
};

}  // namespace jc
