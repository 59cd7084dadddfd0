#pragma once
// File operations behind the save file, private to the store: reading it safely, replacing it
// atomically and durably, and moving a bad one aside. Errors come back as words, never as throws.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/file_io.hpp"

namespace jc::save_files {

// A save file larger than this is not one of ours; it is treated as damaged rather than read.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

using ReadResult = files::ReadResult;

// Reads a regular file whole; a folder, a device, a pipe or an oversized file is Failed, never blocks.
ReadResult readFile(const std::filesystem::path& file);
// Replaces `target` by `bytes`: a fresh temporary file, flush, keep the old target as `backup`,
// rename, flush the folder. Returns an empty string on success, else what failed. `previous` is
// the old target's text, used for the backup where the folder cannot hold a second link to the
// file. Why the backup could not be kept, if so, goes to `backupProblem` (empty when it was).
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes,
                        const std::filesystem::path& backup, std::string_view previous,
                        std::string* backupProblem = nullptr);
// When `backup` is a second name of `file` itself (a game stopped between keeping the backup
// and renaming the new save over the old one leaves them so), makes the backup a copy of its
// own, holding `text` (the file's contents), so that nothing done to one name reaches the other.
// Returns an empty string when there was nothing to mend or it was mended, else what failed.
std::string mendSharedBackup(const std::filesystem::path& file, const std::filesystem::path& backup,
                             std::string_view text);
// Renames a bad file (or folder) to "<name>.bad-<local date and time>" beside it, never over
// another file. Returns the new path, or an empty path with `error` set.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);
// Removes what an interrupted save left beside `file` (its fresh temporary files).
inline void removeStaleTemps(const std::filesystem::path& file) { files::removeStaleTemps(file); }
// The backup copy that goes with a save file.
std::filesystem::path backupOf(const std::filesystem::path& file);

}  // namespace jc::save_files
