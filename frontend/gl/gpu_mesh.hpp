#pragma once

#include "frontend/render/mesh_data.hpp"

#include <cstddef>

namespace jc {

// Attribute slots shared by the mesh shader and every vertex array.
enum MeshAttribute : unsigned {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUv = 2,
    kAttrColour = 3,
    kAttrModel = 4,  // four columns: 4..7
    kAttrTint = 8,
    kAttrUvTransform = 9,
    kAttrParams = 10,
    kAttrLights = 11,  // the two point lights that reach the instance: 11..14
    kAttrLast = 14,
};

// Per-instance data of the instanced mesh draw, laid out as the shader reads it.
struct InstanceData {
    float model[16];
    float tint[4];
    float uvTransform[4];  // offset.xy, scale.xy
    float params[4];       // x: unlit, y: emission
    // Up to two point lights on the instance, each its position and range, then its colour and
    // intensity (0 for none).
    float lights[2][2][4];
};

// A mesh uploaded into a vertex array with its vertex and index buffers.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& mesh);
    // Replaces the vertices and indices, for meshes rebuilt every frame (lines).
    void update(const MeshData& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Points the instance attributes at `offset` bytes into the bound GL_ARRAY_BUFFER.
    void bindInstances(size_t offset) const;
    // Draws `count` instances; the vertex array must be bound and instances pointed at.
    void drawInstanced(int count) const;
    unsigned vao() const { return vao_; }
    int indexCount() const { return indexCount_; }

private:
    // Fills the buffers and leaves the vertex array bound.
    void upload(const MeshData& mesh, unsigned usage);
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    int indexCount_ = 0;
};

}  // namespace jc
