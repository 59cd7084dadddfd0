#pragma once

#include "frontend/render/mesh_data.hpp"

namespace jc {

// Low-poly town models for the renderer's own tests and benchmark (the game builds its town and
// carts in scenes/), each merged into one mesh with its parts' colours in the vertices. All
// face +Z, stand on y = 0 and are about life size in metres.

// A small house about 6 m wide with a pitched roof, door and windows.
MeshData makeHouseMesh(const glm::vec4& walls, const glm::vec4& roof);
// A snowy fir tree about 5 m tall.
MeshData makeTreeMesh();
// A traffic car about 4 m long.
MeshData makeCarMesh(const glm::vec4& body);
// A street lamp post with its lantern.
MeshData makeStreetLampMesh();

}  // namespace jc
