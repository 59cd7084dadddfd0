#pragma once
// The graphics model: textures, shared materials, meshes, renderers, lights and cameras.
#include "engine/graphics/graphics_quality.hpp"
#include "engine/graphics/ground_blob.hpp"
#include "engine/graphics/material.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/night_sky.hpp"
#include "engine/graphics/renderers.hpp"
#include "engine/graphics/snow_fall.hpp"
#include "engine/graphics/texture.hpp"
