#pragma once
// Low-poly meshes as descriptions: a primitive, or a composite of coloured primitives placed in
// the mesh's own space (a cart, a reindeer, a house). The frontend turns each into GPU buffers
// once, keyed by the mesh's name.
#include "engine/core/color.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace jc {

enum class Primitive { Cube, Sphere, Cylinder, Cone, Plane, Quad, Capsule, Torus, Wedge };

struct MeshPart {
    Primitive primitive = Primitive::Cube;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    Color color = Color::white();
};

struct Mesh {
    std::string name;  // unique: the frontend's cache key
    std::vector<MeshPart> parts;
};

}  // namespace jc
