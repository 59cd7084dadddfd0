#pragma once
// Reading and replacing the game's own files (save file, screenshots, input recordings) so that
// nothing planted in their place is followed: a file is read only when it is a regular file of a
// sane size, and a new file is written under a fresh name of its own, flushed, and renamed over
// the old one. Errors come back as words, never as throws.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace jc::files {

struct ReadResult {
    enum class Kind {
        Read,     // `bytes` holds the whole file
        Missing,  // there is no file of that name
        Denied,   // the file is there but we may not read it (its permissions)
        Failed,   // a folder, a device, too large, or a read error; `error` says which
    } kind = Kind::Missing;
    std::string bytes;  // the file's contents when Read
    std::string error;  // why it could not be read when Denied or Failed, in words
};

// Reads a regular file whole, up to `maxBytes`; a folder, a device, a pipe or a larger file is
// Failed. Never blocks on a pipe or device put in the file's place.
ReadResult readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Creates a file that did not exist before beside `target`, named "<target name>.tmp-XXXXXX",
// writes `bytes`, flushes it to disk and closes it. A planted name is never followed or reused.
// Returns the empty string and sets `temp`, or says what failed (nothing is left behind).
std::string writeFreshTemp(const std::filesystem::path& target, std::string_view bytes, std::filesystem::path& temp);
// Makes a second link to `existing` under a fresh "<target name>.tmp-XXXXXX" name beside `target`.
std::string linkFreshTemp(const std::filesystem::path& existing, const std::filesystem::path& target,
                          std::filesystem::path& temp);
// Renames `temp` over `target` and flushes the folder; `temp` is removed when the rename fails.
// A link at `target` is replaced (never followed); a folder, device or pipe there is refused.
std::string renameOver(const std::filesystem::path& temp, const std::filesystem::path& target);
// Both steps: `target` holds `bytes` afterwards, or is as it was.
std::string replaceAtomically(const std::filesystem::path& target, std::string_view bytes);
// Removes the temporary files an interrupted write left beside `target` (regular files and
// links only, never what they point to).
void removeStaleTemps(const std::filesystem::path& target);

// Flushes a folder's entries to disk; folders that cannot be flushed (EINVAL) are not an error.
std::string flushFolder(const std::filesystem::path& dir);
// "what path: reason" for a failed call with errno `err`.
std::string failed(std::string_view what, const std::filesystem::path& path, int err);
// The words for an errno value.
std::string errnoText(int err);

}  // namespace jc::files
