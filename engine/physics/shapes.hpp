#pragma once
// Geometry of the physics step (internal to engine/physics): world shapes of colliders, their
// exact overlap in 3D for triggers, and their footprints in the ground plane with the shortest
// push that separates two of them, for solid contacts.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace jc::physics {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

bool overlaps(const Aabb& a, const Aabb& b);

// An oriented box (unit axes, half extents along them) or a sphere (radius).
struct WorldShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.0f};
    float radius = 0.0f;
    Aabb aabb;
    bool finite = true;  // false when the transform held NaN or infinity: such a shape touches nothing
};

// The world shape of a box of `size` around local `center` under the object's matrix.
WorldShape boxShape(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);
WorldShape sphereShape(const glm::mat4& localToWorld, const glm::vec3& center, float radius);
// The same shape moved by `delta`.
void translate(WorldShape& shape, const glm::vec3& delta);

// True when the two shapes share interior volume (touching faces do not count).
bool overlaps(const WorldShape& a, const WorldShape& b);

// A shape seen from above: an oriented rectangle or a circle in (x, z), with its height range.
struct Footprint {
    bool circle = false;
    glm::vec2 center{0.0f};
    glm::vec2 axis[2] = {{1, 0}, {0, 1}};
    glm::vec2 half{0.0f};
    float radius = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};

// Upright boxes keep their orientation; a tilted box stands in as its axis-aligned outline.
Footprint footprintOf(const WorldShape& shape);

// The shortest move of `a` in the ground plane that ends its overlap with `b`; false when they
// do not overlap.
bool separation(const Footprint& a, const Footprint& b, glm::vec2& push);

}  // namespace jc::physics
