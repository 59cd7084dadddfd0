#pragma once
// Low-poly meshes as descriptions: a primitive, or a composite of coloured primitives placed in
// the mesh's own space (a cart, a reindeer, a house). The frontend turns each into GPU buffers
// once, keyed by the mesh's name.
#include "engine/core/color.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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
    // Rectangles (x0, z0, x1, z1 in the mesh's space) left out of its planes, where something
    // laid over a plane hides it anyway (the streets over the snow field), so that those pixels
    // are not drawn twice. What is left keeps the whole plane's texture coordinates and joins up
    // without cracks. A plane part may be moved and scaled, not turned.
    std::vector<glm::vec4> holes;
};

}  // namespace jc
