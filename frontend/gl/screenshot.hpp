#pragma once

#include "frontend/render/bitmap.hpp"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace jc {

// Reads the default framebuffer (the frame just drawn, before the swap) into an image, top row first.
Bitmap readFramebuffer(glm::ivec2 size);

// What a screenshot may replace: any regular file (a path the player gave on the command line),
// or only a PNG this game wrote (a path a replay file asked for).
enum class PngOverwrite { AnyFile, OnlyOwnPng };
// Writes an image as PNG: encoded in memory, written to a fresh file beside `path`, flushed and
// renamed over it, so a full disk or a failed write leaves no empty or partial file and is
// reported. Never writes through a link or into a device. False with the reason on failure.
bool writePng(const std::string& path, const Bitmap& image, std::string* error,
              PngOverwrite overwrite = PngOverwrite::AnyFile);
// The PNG bytes of an image, marked (a text chunk "Software: Jingle Cart") as this game's.
std::string encodePng(const Bitmap& image);
// Whether the bytes are a PNG this game wrote.
bool isOwnPng(std::string_view bytes);

}  // namespace jc
