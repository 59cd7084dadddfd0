/*
 * Turns mesh descriptions into renderer meshes and keeps the handles, so a second request for the
 * same kind or name is only a map lookup. Requests feed their parts through addPrimitive into a
 * MeshBuilder and then through upload, which pairs the near mesh with a coarser far one when a
 * part is round. prepareNext makes the same requests ahead of time, one step per call, so later
 * callers find the handles in the maps.
 */
#include "frontend/scene/mesh_library.hpp"

#include "frontend/render/mesh_builder.hpp"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace jc {
namespace {

// How finely round parts are cut.
struct Cut {
    int segments;
    int rings;
    int torusSegments;
    int torusSides;
};
constexpr Cut kNearCut{12, 8, 16, 8};
constexpr Cut kFarCut{6, 4, 8, 4};

void addPrimitive(MeshBuilder& b, Primitive kind, const glm::mat4& place, const glm::vec4& colour, const Cut& cut,
                  const std::vector<glm::vec4>& holes = {}) {
    switch (kind) {
        case Primitive::Cube:
            b.box(place, colour);
            break;
        case Primitive::Sphere:
            b.sphere(place, colour, cut.segments, cut.rings);
            break;
        case Primitive::Cylinder:
            b.cylinder(place, colour, cut.segments);
            break;
        case Primitive::Cone:
            b.cone(place, colour, cut.segments);
            break;
        case Primitive::Plane:
            b.plane(place, colour, 4, holes);
            break;
        case Primitive::Quad:
            b.quad(place, colour);
            break;
        case Primitive::Capsule:
            b.capsule(place, colour, cut.segments, cut.rings);
            break;
        case Primitive::Torus:
            b.torus(place, colour, cut.torusSegments, cut.torusSides);
            break;
        case Primitive::Wedge:
            b.wedge(place, colour);
            break;
    }
}

// Must name the same kinds that take their side counts from cut in addPrimitive; a primitive left
// out would get no far mesh.
bool isRound(Primitive kind) {
    return kind == Primitive::Sphere || kind == Primitive::Cylinder || kind == Primitive::Cone ||
           kind == Primitive::Capsule || kind == Primitive::Torus;
}

}  // namespace

MeshHandle MeshLibrary::upload(const MeshData& near, const MeshData* far, float roundShare) {
    const MeshHandle handle = renderer_.addMesh(near);
    // The far mesh's own handle goes only to the renderer; callers keep the near one.
    if (far) renderer_.setFarMesh(handle, renderer_.addMesh(*far), roundShare);
    return handle;
}

float MeshLibrary::roundShare(const Mesh& mesh, float radius) {
    // Facets show across a round part, not along it: a cylinder's (a cone's, a capsule's, a
    // torus's) across its width, a sphere's all round. The unit parts are one across.
    float largest = 0.0f;
    for (const MeshPart& part : mesh.parts) {
        if (!isRound(part.primitive)) continue;
        const glm::vec3 size = glm::abs(part.scale);
        const float across =
            part.primitive == Primitive::Sphere ? std::max({size.x, size.y, size.z}) : std::max(size.x, size.z);
        // A unit part is one across, so half its scale is its radius: a cylinder scaled (2, 10, 1)
        // gives 1, and in a mesh of radius 5 the share is 0.2.
        largest = std::max(largest, 0.5f * across);
    }
    // A zero radius can't be divided by and counts as a full share.
    return radius > 0.0f ? std::min(largest / radius, 1.0f) : 1.0f;
}

MeshHandle MeshLibrary::primitive(Primitive kind) {
    const int key = static_cast<int>(kind);
    auto found = primitives_.find(key);
    if (found != primitives_.end()) return found->second;
    MeshBuilder near, far;
    addPrimitive(near, kind, glm::mat4(1.0f), glm::vec4(1.0f), kNearCut);
    addPrimitive(far, kind, glm::mat4(1.0f), glm::vec4(1.0f), kFarCut);
    const MeshHandle handle = upload(near.mesh(), isRound(kind) ? &far.mesh() : nullptr, 1.0f);
    primitives_.emplace(key, handle);
    return handle;
}

void MeshLibrary::prepare(std::vector<std::shared_ptr<const Mesh>> meshes) {
    // Drops the slots prepareNext has already emptied and keeps unfinished ones ahead of the new
    // meshes. The index must go back to 0 along with this.
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(nextQueued_));
    nextQueued_ = 0;
    for (auto& m : meshes)
        if (m) queued_.push_back(std::move(m));
}

bool MeshLibrary::prepareNext() {
    // Relies on Wedge being the last kind and on the values running from 0 without gaps.
    constexpr int kPrimitives = static_cast<int>(Primitive::Wedge) + 1;
    if (nextPrimitive_ < kPrimitives) {
        primitive(static_cast<Primitive>(nextPrimitive_++));
    } else if (nextQueued_ < queued_.size()) {
        mesh(*queued_[nextQueued_]);
        queued_[nextQueued_++].reset();
    }
    // Looks at what is left after this step, so the call that uploads the last mesh already
    // returns false.
    if (nextQueued_ < queued_.size() || nextPrimitive_ < kPrimitives) return true;
    queued_.clear();
    nextQueued_ = 0;
    return false;
}

MeshData MeshLibrary::build(const Mesh& mesh, MeshCut cut) {
    MeshBuilder b;
    for (const MeshPart& part : mesh.parts) {
        // Applied right to left: a part is scaled along its own axes, then turned, then moved into
        // place.
        const glm::mat4 place =
            glm::scale(glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(part.rotation), part.scale);
        std::vector<glm::vec4> holes;
        // A hole holds two opposite corners in the mesh's x and z. For a plane at x 10 with scale
        // 2, a hole from 12 to 16 becomes 1 to 3. The part's rotation takes no part in this, and
        // its x and z scales must not be zero.
        if (part.primitive == Primitive::Plane)
            for (const glm::vec4& h : mesh.holes) {
                // Into the plane's own units (10 across).
                const glm::vec2 a = (glm::vec2(h.x, h.y) - glm::vec2(part.position.x, part.position.z)) /
                                    glm::vec2(part.scale.x, part.scale.z);
                const glm::vec2 c = (glm::vec2(h.z, h.w) - glm::vec2(part.position.x, part.position.z)) /
                                    glm::vec2(part.scale.x, part.scale.z);
                holes.emplace_back(a.x, a.y, c.x, c.y);
            }
        addPrimitive(b, part.primitive, place, glm::vec4(part.color.r, part.color.g, part.color.b, part.color.a),
                     cut == MeshCut::Far ? kFarCut : kNearCut, holes);
    }
    return b.build();
}

MeshHandle MeshLibrary::mesh(const Mesh& mesh) {
    auto found = built_.find(mesh.name);
    if (found != built_.end()) return found->second;
    const bool round =
        std::any_of(mesh.parts.begin(), mesh.parts.end(), [](const MeshPart& p) { return isRound(p.primitive); });
    const MeshData far = round ? build(mesh, MeshCut::Far) : MeshData{};
    const MeshData near = build(mesh);
    // The share is measured against the near cut's radius.
    const MeshHandle handle =
        upload(near, round ? &far : nullptr, round ? roundShare(mesh, near.boundsRadius()) : 1.0f);
    built_.emplace(mesh.name, handle);
    return handle;
}

}  // namespace jc
