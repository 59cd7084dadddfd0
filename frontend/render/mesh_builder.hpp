#pragma once

#include "frontend/render/mesh_data.hpp"

#include <glm/mat4x4.hpp>

#include <vector>

namespace jc {

// Builds low-poly meshes by appending primitives, each placed by a matrix and painted with a
// vertex colour, so a whole cart or house is one mesh and one draw. Unit sizes follow the usual
// editor primitives: box 1×1×1, sphere 1 across, cylinder and capsule 1 across and 2 tall, cone
// 1 across and 1 tall, plane 10×10 facing up, quad 1×1 facing -Z, torus 1 across lying flat
// (tube 0.3 thick), wedge a 1×1×1 ramp rising toward -Z; all centred on the origin.
class MeshBuilder {
public:
    MeshBuilder& box(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f));
    // Caps can be left off where they are hidden (a trunk in the ground, tiers of a tree).
    MeshBuilder& cylinder(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f), int segments = 12,
                          bool caps = true);
    MeshBuilder& cone(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f), int segments = 12,
                      bool cap = true);
    MeshBuilder& sphere(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f), int segments = 12,
                        int rings = 8);
    MeshBuilder& capsule(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f), int segments = 12,
                         int rings = 8);
    MeshBuilder& torus(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f), int segments = 16,
                       int sides = 8);
    MeshBuilder& wedge(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f));
    MeshBuilder& plane(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f), int cells = 1);
    // The plane with rectangular holes (x0, z0, x1, z1 in its own units) left out; the rest keeps
    // the whole plane's texture coordinates and has no cracks.
    MeshBuilder& plane(const glm::mat4& place, const glm::vec4& colour, int cells, const std::vector<glm::vec4>& holes);
    MeshBuilder& quad(const glm::mat4& place, const glm::vec4& colour = glm::vec4(1.0f));
    // Appends another mesh, placed and with its colours multiplied by `tint`.
    MeshBuilder& append(const MeshData& mesh, const glm::mat4& place, const glm::vec4& tint = glm::vec4(1.0f));
    // The mesh built so far; the builder stays usable.
    const MeshData& mesh() const { return mesh_; }
    MeshData build() const { return mesh_; }

private:
    // Adds a triangle-list patch given in unit space; places it and fixes winding for mirrors.
    void addPatch(const MeshData& unit, const glm::mat4& place, const glm::vec4& colour);
    MeshData mesh_;
};

}  // namespace jc
