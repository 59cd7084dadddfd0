#include "frontend/scene/mesh_library.hpp"

#include "frontend/render/mesh_builder.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace jc {
namespace {

void addPrimitive(MeshBuilder& b, Primitive kind, const glm::mat4& place, const glm::vec4& colour) {
    switch (kind) {
        case Primitive::Cube: b.box(place, colour); break;
        case Primitive::Sphere: b.sphere(place, colour); break;
        case Primitive::Cylinder: b.cylinder(place, colour); break;
        case Primitive::Cone: b.cone(place, colour); break;
        case Primitive::Plane: b.plane(place, colour, 4); break;
        case Primitive::Quad: b.quad(place, colour); break;
        case Primitive::Capsule: b.capsule(place, colour); break;
        case Primitive::Torus: b.torus(place, colour); break;
        case Primitive::Wedge: b.wedge(place, colour); break;
    }
}

}  // namespace

MeshHandle MeshLibrary::primitive(Primitive kind) {
    const int key = static_cast<int>(kind);
    auto found = primitives_.find(key);
    if (found != primitives_.end()) return found->second;
    MeshBuilder b;
    addPrimitive(b, kind, glm::mat4(1.0f), glm::vec4(1.0f));
    const MeshHandle handle = renderer_.addMesh(b.mesh());
    primitives_.emplace(key, handle);
    return handle;
}

MeshData MeshLibrary::build(const Mesh& mesh) {
    MeshBuilder b;
    for (const MeshPart& part : mesh.parts) {
        const glm::mat4 place = glm::scale(glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(part.rotation),
                                           part.scale);
        addPrimitive(b, part.primitive, place, glm::vec4(part.color.r, part.color.g, part.color.b, part.color.a));
    }
    return b.build();
}

MeshHandle MeshLibrary::mesh(const Mesh& mesh) {
    auto found = built_.find(mesh.name);
    if (found != built_.end()) return found->second;
    const MeshHandle handle = renderer_.addMesh(build(mesh));
    built_.emplace(mesh.name, handle);
    return handle;
}

}  // namespace jc
