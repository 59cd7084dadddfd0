#pragma once
// The graphics model: textures, shared materials, meshes, renderers, lights and cameras.
#include "engine/graphics/material.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/renderers.hpp"
#include "engine/graphics/texture.hpp"
