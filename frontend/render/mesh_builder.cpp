/*
 * Generates each primitive as a small white mesh in unit space, then passes it through one shared
 * step that places, tints and appends it to the builder's mesh. The generators all wind their
 * triangles so that cross(second - first, third - first) points outward, and the shared step
 * relies on this when it corrects mirrored placements. Curved shapes repeat their first column of
 * vertices at the end, because the seam needs texture coordinates 0 and 1 at the same position.
 * The public methods raise counts that are too low to form a shape before calling a generator,
 * mostly outside the generators themselves.
 */
#include "frontend/render/mesh_builder.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace jc {
namespace {

constexpr float kTau = glm::two_pi<float>();

glm::u8vec4 toBytes(const glm::vec4& colour) {
    // Adding 0.5 makes the truncating casts round to nearest, so 0.5 gives 127.5 + 0.5 = 128. The
    // clamp comes first to keep the casts within a byte.
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                       static_cast<uint8_t>(c.a));
}

// Vertices start white so that the multiplication in addPatch leaves exactly the requested colour.
// The returned index lets callers build triangles relative to it.
uint32_t addVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.vertices.push_back(Vertex{p, n, uv, {255, 255, 255, 255}});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Corners a, b, c, d go round the face so that cross(b - a, d - a) points outward.
void addFace(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    const uint32_t i = addVertex(m, a, n, {0, 0});
    addVertex(m, b, n, {0, 1});
    addVertex(m, c, n, {1, 1});
    addVertex(m, d, n, {1, 0});
    // Both triangles start at a and keep the a, b, c, d order, so they share the face's outward
    // winding.
    m.indices.insert(m.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

// Faces share no vertices, 24 in all for 12 triangles, because each corner needs a different
// normal for each of its three faces.
MeshData unitBox() {
    MeshData m;
    const float h = 0.5f;
    // +X, -X, +Y, -Y, +Z, -Z; each face's corners listed with the outward rule.
    addFace(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    addFace(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    addFace(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    addFace(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    addFace(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    addFace(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return m;
}

// A disc of radius r at height y facing up (or down).
void addCap(MeshData& m, float y, float r, int segments, bool up) {
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    const uint32_t centre = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    // The rim's first vertex is repeated at the end, so a + 1 below stays valid for the last
    // slice. Twelve segments give 13 rim vertices plus the centre.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        addVertex(m, {r * std::sin(a), y, r * std::cos(a)}, n, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = centre + 1 + static_cast<uint32_t>(i);
        // Going round by angle turns +Z toward +X, i.e. clockwise seen from above.
        if (up)
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
        else
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
    }
}

// Side wall between a bottom ring (y0, r0) and a top ring (y1, r1) with smooth normals.
void addWall(MeshData& m, float y0, float r0, float y1, float r1, int segments) {
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    // The normal leans up by the radius lost per unit of height: 0 for the cylinder, 0.5 / 1 = 0.5
    // for the cone. The two heights must differ.
    const float slope = (r0 - r1) / (y1 - y0);
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float a = kTau * u;
        const glm::vec3 n = glm::normalize(glm::vec3(std::sin(a), slope, std::cos(a)));
        // Bottom and top vertices alternate, which is why the index code below steps by two for
        // each segment.
        addVertex(m, {r0 * std::sin(a), y0, r0 * std::cos(a)}, n, {u, 0});
        addVertex(m, {r1 * std::sin(a), y1, r1 * std::cos(a)}, n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t b0 = first + static_cast<uint32_t>(2 * i);
        const uint32_t t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        m.indices.insert(m.indices.end(), {b0, b1, t1});
        // A cone's top ring is a point: the second triangle of the quad would have no area.
        if (r1 > 0.0f) m.indices.insert(m.indices.end(), {b0, t1, t0});
    }
}

// The caps add their own rim vertices instead of reusing the wall's, so the flat and round normals
// meet in a sharp edge.
MeshData unitCylinder(int segments, bool caps) {
    MeshData m;
    addWall(m, -1.0f, 0.5f, 1.0f, 0.5f, segments);
    if (caps) {
        addCap(m, 1.0f, 0.5f, segments, true);
        addCap(m, -1.0f, 0.5f, segments, false);
    }
    return m;
}

// The tip is a ring of radius 0: its vertices coincide, but each keeps the normal of its own
// direction, so the shading runs smoothly round the cone.
MeshData unitCone(int segments, bool cap) {
    MeshData m;
    addWall(m, -0.5f, 0.5f, 0.5f, 0.0f, segments);
    if (cap) addCap(m, -0.5f, 0.5f, segments, false);
    return m;
}

// Rows of a latitude-longitude sphere from the bottom pole up; each row is lifted by `lift(r)`,
// which stretches a sphere into a capsule when the two halves are pushed apart.
MeshData latLong(int segments, const std::vector<std::pair<float, float>>& rows) {
    MeshData m;
    for (const auto& [polar, lift] : rows) {
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = kTau * u;
            // The polar angle is measured from the bottom, so 0 gives a normal of (0, -1, 0) and
            // pi gives (0, 1, 0). Lift moves the position only and leaves the normal that of the
            // sphere.
            const glm::vec3 n(std::sin(polar) * std::sin(a), -std::cos(polar), std::sin(polar) * std::cos(a));
            addVertex(m, n * 0.5f + glm::vec3(0, lift, 0), n, {u, polar / glm::pi<float>()});
        }
    }
    // A row holds one vertex more than there are segments, for the repeated seam.
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    const size_t last = rows.size() - 1;
    for (size_t r = 0; r < last; ++r) {
        for (int s = 0; s < segments; ++s) {
            const uint32_t b0 = static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
            const uint32_t b1 = b0 + 1, t0 = b0 + row, t1 = t0 + 1;
            // The pole rows are single points: one triangle of each quad there has no area.
            if (r > 0) m.indices.insert(m.indices.end(), {b0, b1, t1});
            // With 12 segments and 8 bands, the first and last band give 12 triangles each and the
            // six between give 24 each, 168 in all.
            if (r + 1 < last) m.indices.insert(m.indices.end(), {b0, t1, t0});
        }
    }
    return m;
}

MeshData unitSphere(int segments, int rings) {
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= rings; ++r)
        rows.emplace_back(glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings), 0.0f);
    return latLong(segments, rows);
}

MeshData unitCapsule(int segments, int rings) {
    // An odd count is rounded up, 7 to 8, so that one row falls exactly on the equator, where the
    // capsule is split.
    rings += rings % 2;
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // The equator row passes both tests and is added twice, once with each lift. With 8 rings
        // that is row 4, giving 10 rows; the band between the two copies is the straight wall, 1
        // high, and with the two half-spheres of radius 0.5 the total height is 2.
        if (2 * r <= rings) rows.emplace_back(polar, -0.5f);
        if (2 * r >= rings) rows.emplace_back(polar, 0.5f);
    }
    return latLong(segments, rows);
}

MeshData unitTorus(int segments, int sides) {
    MeshData m;
    // The ring's radius plus the tube's is 0.5, which makes the torus 1 across.
    const float major = 0.35f, minor = 0.15f;
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float a = kTau * u;
        for (int j = 0; j <= sides; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(sides);
            const float b = kTau * v;
            // The normal points away from the tube's centre line, so the same vector scaled by the
            // tube radius also gives the position.
            const glm::vec3 n(std::cos(b) * std::sin(a), std::sin(b), std::cos(b) * std::cos(a));
            const glm::vec3 centre(major * std::sin(a), 0.0f, major * std::cos(a));
            addVertex(m, centre + n * minor, n, {u, v});
        }
    }
    const uint32_t row = static_cast<uint32_t>(sides + 1);
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            // a to b goes round the ring and a to d round the tube, each one row or one vertex on;
            // the repeated end vertices make wrapping the indices unnecessary.
            const uint32_t a = static_cast<uint32_t>(i) * row + static_cast<uint32_t>(j);
            const uint32_t b = a + row, c = b + 1, d = a + 1;
            m.indices.insert(m.indices.end(), {a, c, d, a, b, c});
        }
    }
    return m;
}

// The full-height wall is at -Z and the ramp falls from its top edge to the bottom edge at +Z, so
// there is no front face and the sides are triangles.
MeshData unitWedge() {
    MeshData m;
    const float h = 0.5f;
    addFace(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    addFace(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    const glm::vec3 slope = glm::normalize(glm::vec3(0, 1, 1));
    addFace(m, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, -h}, slope);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 n(side, 0, 0);
        const uint32_t i = addVertex(m, {side * h, -h, -h}, n, {0, 0});
        addVertex(m, {side * h, h, -h}, n, {0, 1});
        addVertex(m, {side * h, -h, h}, n, {1, 0});
        // Both sides list their corners in the same order, so the -X one swaps two indices to face
        // outward.
        if (side > 0)
            m.indices.insert(m.indices.end(), {i, i + 1, i + 2});
        else
            m.indices.insert(m.indices.end(), {i, i + 2, i + 1});
    }
    return m;
}

// The unit plane without its holes (x0, z0, x1, z1 in its own units): a grid whose lines run
// along every hole's edges as well as the plane's cells, with the cells inside a hole left out.
// Neighbouring cells share their corners, so no crack can open between them, and each corner
// keeps the texture coordinates it has on the whole plane.
MeshData unitPlaneWithHoles(int cells, const std::vector<glm::vec4>& holes) {
    cells = std::max(cells, 1);
    std::vector<float> xs, zs;
    for (int i = 0; i <= cells; ++i) {
        const float at = (static_cast<float>(i) / static_cast<float>(cells) - 0.5f) * 10.0f;
        xs.push_back(at);
        zs.push_back(at);
    }
    for (const glm::vec4& h : holes) {
        // A hole reaching past the plane is trimmed to its edge. One cell with the hole (-1, -2,
        // 3, 4) gets x lines -5, -1, 3, 5 and z lines -5, -2, 4, 5: nine cells, of which the
        // middle one is left out.
        for (float x : {h.x, h.z}) xs.push_back(std::clamp(x, -5.0f, 5.0f));
        for (float z : {h.y, h.w}) zs.push_back(std::clamp(z, -5.0f, 5.0f));
    }
    for (auto* lines : {&xs, &zs}) {
        // Sorting puts neighbouring lines next to each other, and dropping equal ones prevents
        // zero-width cells where a hole's edge falls on a grid line.
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    const auto inHole = [&](float x, float z) {
        return std::any_of(holes.begin(), holes.end(), [&](const glm::vec4& h) {
            // Taking min and max lets a hole name its opposite corners in either order.
            return x > std::min(h.x, h.z) && x < std::max(h.x, h.z) && z > std::min(h.y, h.w) && z < std::max(h.y, h.w);
        });
    };
    MeshData m;
    const size_t row = xs.size();
    // UINT32_MAX marks a corner that has no vertex yet. Vertices are made only when a kept cell
    // asks for them, so corners strictly inside a hole leave none behind.
    std::vector<uint32_t> corner(row * zs.size(), UINT32_MAX);
    const auto vertex = [&](size_t x, size_t z) {
        uint32_t& index = corner[z * row + x];
        if (index == UINT32_MAX)
            index = addVertex(m, {xs[x], 0.0f, zs[z]}, {0, 1, 0}, {xs[x] / 10.0f + 0.5f, zs[z] / 10.0f + 0.5f});
        return index;
    };
    for (size_t z = 0; z + 1 < zs.size(); ++z)
        for (size_t x = 0; x + 1 < row; ++x) {
            // The grid has a line along each hole edge, so no hole covers just part of a cell and
            // testing the cell's centre decides for all of it.
            if (inHole((xs[x] + xs[x + 1]) * 0.5f, (zs[z] + zs[z + 1]) * 0.5f)) continue;
            const uint32_t a = vertex(x, z), b = vertex(x, z + 1), c = vertex(x + 1, z + 1), d = vertex(x + 1, z);
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    return m;
}

MeshData unitPlane(int cells) {
    MeshData m;
    // At least one cell, since the coordinates below divide by the count.
    cells = std::max(cells, 1);
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            addVertex(m, {(u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f}, {0, 1, 0}, {u, v});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const uint32_t a = static_cast<uint32_t>(z) * row + static_cast<uint32_t>(x);
            // b is one row on, toward +Z, and d one column on, toward +X; going a, b, c therefore
            // turns counter-clockwise seen from above and faces up. Four cells a side give 25
            // vertices and 32 triangles.
            const uint32_t b = a + row, c = b + 1, d = a + 1;
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    }
    return m;
}

// One-sided: both the normals and the winding face -Z, so a placement has to turn it round to face
// +Z.
MeshData unitQuad() {
    MeshData m;
    const float h = 0.5f;
    const uint32_t i = addVertex(m, {-h, -h, 0}, {0, 0, -1}, {0, 0});
    addVertex(m, {-h, h, 0}, {0, 0, -1}, {0, 1});
    addVertex(m, {h, h, 0}, {0, 0, -1}, {1, 1});
    addVertex(m, {h, -h, 0}, {0, 0, -1}, {1, 0});
    m.indices.insert(m.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    return m;
}

}  // namespace

void MeshBuilder::addPatch(const MeshData& unit, const glm::mat4& place, const glm::vec4& colour) {
    // The inverse transpose keeps normals at right angles to stretched surfaces. Doubling x turns
    // a (1, 1, 0) normal into (0.5, 1, 0), where the plain matrix would lean it the wrong way.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(place)));
    // A negative determinant means the placement mirrors the shape, which reverses the winding of
    // its triangles.
    const bool mirrored = glm::determinant(glm::mat3(place)) < 0.0f;
    // Taken before any vertex is added, as the patch's own indices count from zero.
    const uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vertex& v : unit.vertices) {
        Vertex out = v;
        out.position = glm::vec3(place * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        // A zero vector can't be normalized, so the normal from unit space is kept in that case.
        out.normal = glm::length(n) > 0.0f ? glm::normalize(n) : v.normal;
        const glm::vec4 c = glm::vec4(v.colour) / 255.0f * colour;
        out.colour = toBytes(c);
        mesh_.vertices.push_back(out);
    }
    // Indices are read in threes; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < unit.indices.size(); i += 3) {
        const uint32_t a = base + unit.indices[i], b = base + unit.indices[i + 1], c = base + unit.indices[i + 2];
        // Swapping the last two corners turns a mirrored triangle's front outward again.
        if (mirrored)
            mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
        else
            mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
}

MeshBuilder& MeshBuilder::box(const glm::mat4& place, const glm::vec4& colour) {
    addPatch(unitBox(), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(const glm::mat4& place, const glm::vec4& colour, int segments, bool caps) {
    // Fewer than three segments would enclose no volume.
    addPatch(unitCylinder(std::max(segments, 3), caps), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::cone(const glm::mat4& place, const glm::vec4& colour, int segments, bool cap) {
    addPatch(unitCone(std::max(segments, 3), cap), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::sphere(const glm::mat4& place, const glm::vec4& colour, int segments, int rings) {
    // With a single ring latLong would get just the two pole rows and emit no triangles, so two is
    // the least.
    addPatch(unitSphere(std::max(segments, 3), std::max(rings, 2)), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::capsule(const glm::mat4& place, const glm::vec4& colour, int segments, int rings) {
    addPatch(unitCapsule(std::max(segments, 3), std::max(rings, 2)), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::torus(const glm::mat4& place, const glm::vec4& colour, int segments, int sides) {
    addPatch(unitTorus(std::max(segments, 3), std::max(sides, 3)), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::wedge(const glm::mat4& place, const glm::vec4& colour) {
    addPatch(unitWedge(), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::plane(const glm::mat4& place, const glm::vec4& colour, int cells) {
    addPatch(unitPlane(cells), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::plane(const glm::mat4& place, const glm::vec4& colour, int cells,
                                const std::vector<glm::vec4>& holes) {
    // Without holes the plain grid gives the same surface and skips the sorting and the corner
    // table.
    addPatch(holes.empty() ? unitPlane(cells) : unitPlaneWithHoles(cells, holes), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::quad(const glm::mat4& place, const glm::vec4& colour) {
    addPatch(unitQuad(), place, colour);
    return *this;
}

MeshBuilder& MeshBuilder::append(const MeshData& mesh, const glm::mat4& place, const glm::vec4& tint) {
    // A finished mesh takes the same path as the primitives, so its normals, colours and winding
    // are handled alike.
    addPatch(mesh, place, tint);
    return *this;
}

}  // namespace jc
