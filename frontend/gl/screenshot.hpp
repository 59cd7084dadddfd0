#pragma once

#include "frontend/render/bitmap.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// The text beside a screenshot FILE, "FILE.txt": a first line that marks it as this game's,
// then the texts the frame shows, one a line.
std::string screenshotTextsOf(const std::string& png, const std::vector<std::string>& texts);
// Whether the bytes are such a text file.
bool isOwnScreenshotTexts(std::string_view bytes);
// Why "FILE.txt" beside the screenshot FILE may not be replaced, or empty when it may: never a
// link or anything but a regular file, and only where there is no file yet, over such a text
// this game wrote, or beside a PNG this game wrote (its text from an earlier version of the
// game, before texts were marked). Asked before the PNG is written, so that a screenshot whose
// text may not be written writes nothing.
std::string screenshotTextsProblem(const std::string& png);
// Writes "FILE.txt" under the PNG's own rules: a fresh file renamed over the old one, where
// screenshotTextsProblem allows. False with the reason on failure.
bool writeScreenshotTexts(const std::string& png, const std::vector<std::string>& texts, std::string* error);
// Why a screenshot may not be written at `path` because it is, or its text file would be, one
// of `gameFiles` (the save file, its backup, the lock, analytics); empty when it may.
std::string gameFileProblem(const std::string& path, const std::vector<std::filesystem::path>& gameFiles);

}  // namespace jc
