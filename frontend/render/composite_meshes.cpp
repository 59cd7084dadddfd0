/*
 * Builds the house, tree, car and street lamp from boxes, cylinders, cones and quads. Each
 * function places its coloured parts with matrices, adds them to its own MeshBuilder and returns
 * the built mesh, so the calls share nothing but the constant colours. The ground is at y = 0 and
 * fronts face +Z.
 */
#include "frontend/render/composite_meshes.hpp"

#include "frontend/render/mesh_builder.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace jc {
namespace {

// The size applies first and the move second, so the position is not scaled.
glm::mat4 at(glm::vec3 position, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), position), size); }

// A flat panel facing +Z (a quad turned around), centred at `position`.
glm::mat4 panel(glm::vec3 position, glm::vec2 size) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(180.0f), glm::vec3(0, 1, 0));
    return glm::scale(m, {size.x, size.y, 1.0f});
}

const glm::vec4 kWood{0.45f, 0.28f, 0.15f, 1.0f};
const glm::vec4 kGold{0.95f, 0.78f, 0.25f, 1.0f};
const glm::vec4 kSnow{0.96f, 0.97f, 1.0f, 1.0f};
const glm::vec4 kGlass{0.55f, 0.75f, 0.95f, 1.0f};
const glm::vec4 kDark{0.12f, 0.12f, 0.14f, 1.0f};

}  // namespace

MeshData makeHouseMesh(const glm::vec4& walls, const glm::vec4& roof) {
    MeshBuilder b;
    b.box(at({0, 1.75f, 0}, {6.0f, 3.5f, 5.0f}), walls);
    // Two roof slabs tilted 35° meet over the ridge; a snow layer rides on each.
    for (float side : {-1.0f, 1.0f}) {
        // The sign of side mirrors both offset and tilt, so each slab's inner end rises. Half of
        // 3.9 at 35° reaches about 1.6 inwards from 1.55, just enough to meet at the middle.
        glm::mat4 slab = glm::translate(glm::mat4(1.0f), {side * 1.55f, 4.55f, 0});
        slab = glm::rotate(slab, glm::radians(-side * 35.0f), glm::vec3(0, 0, 1));
        b.box(glm::scale(slab, {3.9f, 0.3f, 5.6f}), roof);
        // Moved within the slab's tilted frame, before any scaling, so the 0.2 is measured square
        // to the roof.
        b.box(glm::scale(glm::translate(slab, {0, 0.2f, 0}), {3.7f, 0.12f, 5.5f}), kSnow);
    }
    b.box(at({0, 4.1f, 0}, {4.6f, 1.4f, 4.9f}), walls);
    // Door and windows are flat panels just off the front wall.
    b.quad(panel({0, 1.1f, 2.52f}, {1.1f, 2.2f}), kWood);
    b.quad(panel({0.35f, 1.1f, 2.53f}, {0.12f, 0.12f}), kGold);
    // Frame, glass and bar each sit 0.01 further out than the last; in one plane they would
    // flicker against each other.
    for (float x : {-1.9f, 1.9f}) {
        b.quad(panel({x, 2.0f, 2.52f}, {1.1f, 1.1f}), kSnow);
        b.quad(panel({x, 2.0f, 2.53f}, {0.9f, 0.9f}), kGlass);
        b.quad(panel({x, 2.0f, 2.54f}, {0.08f, 0.9f}), kSnow);
    }
    b.box(at({1.8f, 5.2f, -1.0f}, {0.6f, 1.6f, 0.6f}), glm::vec4(0.55f, 0.25f, 0.2f, 1.0f));
    return b.build();
}

MeshData makeTreeMesh() {
    const glm::vec4 needles{0.1f, 0.42f, 0.22f, 1.0f};
    MeshBuilder b;
    // Only the lowest tier shows its underside; the trunk's ends are in the ground and the crown.
    b.cylinder(at({0, 0.6f, 0}, {0.35f, 0.6f, 0.35f}), kWood, 6, false);
    // The needle tiers narrow upwards from 3.0 to 2.3 to 1.5, each followed by a flatter, narrower
    // snow cone.
    b.cone(at({0, 1.9f, 0}, {3.0f, 2.0f, 3.0f}), needles, 8, true);
    b.cone(at({0, 2.5f, 0}, {2.6f, 0.5f, 2.6f}), kSnow, 8, false);
    b.cone(at({0, 3.1f, 0}, {2.3f, 1.8f, 2.3f}), needles, 8, false);
    b.cone(at({0, 3.6f, 0}, {1.9f, 0.45f, 1.9f}), kSnow, 8, false);
    b.cone(at({0, 4.3f, 0}, {1.5f, 1.6f, 1.5f}), needles, 8, false);
    b.cone(at({0, 4.9f, 0}, {0.8f, 0.5f, 0.8f}), kSnow, 8, false);
    return b.build();
}

MeshData makeCarMesh(const glm::vec4& body) {
    MeshBuilder b;
    b.box(at({0, 0.65f, 0}, {1.8f, 0.7f, 4.0f}), body);
    b.box(at({0, 1.3f, -0.3f}, {1.6f, 0.6f, 2.0f}), body);
    // This box is 0.01 wider than the cabin on each side but shorter, so it shows only as side
    // windows; the next is longer but narrower and shows at front and back.
    b.box(at({0, 1.3f, -0.3f}, {1.62f, 0.45f, 1.7f}), kGlass);
    b.box(at({0, 1.3f, -0.3f}, {1.4f, 0.46f, 2.02f}), kGlass);
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {-1.3f, 1.3f}) {
            // The quarter turn lays the cylinder's axis along X as an axle. The centre at 0.35 is
            // half the 0.7 diameter, so the wheel touches the ground.
            glm::mat4 wheel = glm::translate(glm::mat4(1.0f), {x, 0.35f, z});
            wheel = glm::rotate(wheel, glm::radians(90.0f), glm::vec3(0, 0, 1));
            b.cylinder(glm::scale(wheel, {0.7f, 0.12f, 0.7f}), kDark, 7);
        }
        b.quad(panel({x * 0.8f, 0.75f, 2.01f}, {0.35f, 0.15f}), glm::vec4(1.0f, 0.95f, 0.7f, 1.0f));
        // The rear light uses at and not panel, as an unturned quad already faces -Z.
        b.quad(at({x * 0.8f, 0.75f, -2.01f}, {0.35f, 0.15f, 1.0f}), glm::vec4(0.8f, 0.05f, 0.05f, 1.0f));
    }
    return b.build();
}

MeshData makeStreetLampMesh() {
    MeshBuilder b;
    b.cylinder(at({0, 2.0f, 0}, {0.16f, 2.0f, 0.16f}), kDark, 6, false);
    b.box(at({0, 4.2f, 0}, {0.5f, 0.5f, 0.5f}), glm::vec4(1.0f, 0.9f, 0.6f, 1.0f));
    // At 0.8 across, the cap overhangs the 0.5 wide lamp box by 0.15 on each side.
    b.cone(at({0, 4.6f, 0}, {0.8f, 0.3f, 0.8f}), kDark, 6);
    return b.build();
}

}  // namespace jc
