#pragma once
// Reading and replacing the project files the rewriter changes. A replacement is atomic: the
// new text goes to a fresh temporary file beside the old one, is flushed to disk, takes the old
// file's permissions and is renamed over it, so a crash or a full disk leaves the old file or
// the new one, never half of either. Links are refused, not followed, on both sides.
#include <filesystem>
#include <string>
#include <string_view>

namespace jc::config {

struct ProjectFile {
    enum class Kind { Read, Missing, Failed } kind = Kind::Missing;
    std::string bytes;
    std::string error;  // when Failed, in words
};

// Reads a regular file whole. A missing file is Missing; a link, a folder or a device is Failed.
ProjectFile readProjectFile(const std::filesystem::path& file);
// Replaces the file by `bytes` atomically. Returns an empty string, or what failed.
std::string replaceProjectFile(const std::filesystem::path& file, std::string_view bytes);
// Removes the temporary files a rewrite of `file` that was stopped half way left beside it
// (".NAME.XXXXXX", regular files and links only, never what a link points to).
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace jc::config
