/*
 * Keeps a mesh in GPU buffers and draws many copies of it in one call. The constructor uploads the
 * mesh and records the per-vertex layout in the vertex array, while the per-instance slots are
 * only enabled there. Before each draw the caller binds vao() and its own instance buffer, then
 * calls bindInstances and drawInstanced.
 */
#include "frontend/gl/gpu_mesh.hpp"

#include "frontend/gl/gl_api.hpp"

namespace jc {
namespace {

// OpenGL takes an offset into the bound buffer as a pointer.
const void* byteOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& mesh) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // Leaves the vertex array and vbo_ bound, which the attribute pointers below capture.
    upload(mesh, GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kAttrNormal);
    glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kAttrColour);
    glVertexAttribPointer(kAttrColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, byteOffset(offsetof(Vertex, colour)));
    // Slots 4 to 14 advance once per instance; they have no pointers until bindInstances sets
    // them.
    for (unsigned slot = kAttrModel; slot <= kAttrLast; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    glBindVertexArray(0);
}

// The buffer names stay the same, so the attribute pointers set in the constructor remain valid.
void GpuMesh::update(const MeshData& mesh) { upload(mesh, GL_STREAM_DRAW); }

void GpuMesh::upload(const MeshData& mesh, unsigned usage) {
    indexCount_ = static_cast<int>(mesh.indices.size());
    // Must come before the index buffer is bound, because the vertex array records that binding.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), usage);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::bindInstances(size_t offset) const {
    const GLsizei stride = sizeof(InstanceData);
    // A matrix attribute fills four slots, one per column: column 2 goes to slot 6, 32 bytes into
    // the model.
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttribPointer(kAttrModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              byteOffset(offset + offsetof(InstanceData, model) + sizeof(float) * 4 * column));
    glVertexAttribPointer(kAttrTint, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offset + offsetof(InstanceData, tint)));
    glVertexAttribPointer(kAttrUvTransform, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offset + offsetof(InstanceData, uvTransform)));
    glVertexAttribPointer(kAttrParams, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offset + offsetof(InstanceData, params)));
    // Part 3 is the second light's colour and intensity: slot 14, 48 bytes into lights.
    for (unsigned part = 0; part < 4; ++part)
        glVertexAttribPointer(kAttrLights + part, 4, GL_FLOAT, GL_FALSE, stride,
                              byteOffset(offset + offsetof(InstanceData, lights) + sizeof(float) * 4 * part));
}

void GpuMesh::drawInstanced(int count) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace jc
