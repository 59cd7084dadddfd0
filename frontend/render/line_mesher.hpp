#pragma once

#include "frontend/render/frame.hpp"
#include "frontend/render/mesh_data.hpp"

namespace jc {

// Turns polylines into ribbons of triangles that face the eye, so a line keeps its width from
// any angle; drawn without face culling, as their winding depends on the eye. Repeated points are dropped; a line of
// fewer than two distinct points adds nothing.
class LineMesher {
public:
    // Appends `line` to `out` as seen from `eye`.
    static void append(const LineItem& line, const glm::vec3& eye, MeshData& out);
};

}  // namespace jc
