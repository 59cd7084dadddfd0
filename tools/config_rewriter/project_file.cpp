/*
 * Reads a project file whole into memory and later swaps in new contents through a temporary file
 * in the same folder. Failures travel back as text, built from errno at the failing call, not as
 * exceptions thrown here for system errors. Reading and replacing share no state, so a replacement
 * does not notice edits made since the read. The cleanup and the replacement agree on one
 * temporary name pattern, and the cleanup must not run while a replacement of the same file is in
 * progress, since it would delete that temporary too.
 */
#include "tools/config_rewriter/project_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jc::config {
namespace fs = std::filesystem;
namespace {

// Far beyond any manifest or settings file; a bigger one is not ours.
constexpr off_t kMaxBytes = 64 << 20;

std::string because(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::error_code(err, std::generic_category()).message();
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return does not set errno, so without this the caller would report a stale
            // error.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A temporary file's name before mkstemp's six letters and digits.
std::string temporaryPrefix(const fs::path& file) { return "." + file.filename().string() + "."; }

}  // namespace

void removeStaleTemporaries(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(file);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For app.json the prefix ".app.json." has 10 characters, so only names of exactly 16 go
        // on to the letter check.
        if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) continue;
        bool letters = true;
        for (size_t i = prefix.size(); i < name.size(); ++i)
            letters = letters && std::isalnum(static_cast<unsigned char>(name[i]));
        struct stat st {};
        if (letters && ::lstat(it->path().c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlink(it->path().c_str());
    }
}

ProjectFile readProjectFile(const fs::path& file) {
    ProjectFile out;
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; fstat then turns the
    // pipe down.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return out;
        out.kind = ProjectFile::Kind::Failed;
        out.error = errno == ELOOP ? file.string() + " is a symbolic link; it is not rewritten"
                                   : because("cannot open", file, errno);
        return out;
    }
    // Failure is assumed from here on; only reaching end of file changes it to Read.
    out.kind = ProjectFile::Kind::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = because("cannot examine", file, errno);
    } else if (!S_ISREG(st.st_mode)) {
        out.error = file.string() + " is not a regular file";
    } else if (st.st_size > kMaxBytes) {
        out.error = file.string() + " is " + std::to_string(st.st_size) + " bytes, too large for a project file";
    } else {
        out.bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (true) {
            // The buffer must have room before each read, because a read of zero bytes also
            // returns 0 and would pass for end of file. A 10-byte file fills the buffer, grows it
            // to 4106, reads 0 and is trimmed back to 10.
            if (got == out.bytes.size()) out.bytes.resize(got + 4096);  // it grew while read
            const ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = because("cannot read", file, errno);
                break;
            }
            if (n == 0) {
                out.bytes.resize(got);
                out.kind = ProjectFile::Kind::Read;
                break;
            }
            got += static_cast<size_t>(n);
            // Checked again because the file can grow past the size fstat gave.
            if (got > static_cast<size_t>(kMaxBytes)) {
                out.error = file.string() + " is too large for a project file";
                break;
            }
        }
    }
    ::close(fd);
    if (out.kind != ProjectFile::Kind::Read) out.bytes.clear();
    return out;
}

std::string replaceProjectFile(const fs::path& file, std::string_view bytes) {
    struct stat old {};
    if (::lstat(file.c_str(), &old) != 0) return because("cannot examine", file, errno);
    if (!S_ISREG(old.st_mode)) return file.string() + " is not a regular file; it is not rewritten";
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // mkstemp creates the file itself (O_EXCL), so a link planted under the temporary name is
    // never written through.
    std::string temp = (dir / temporaryPrefix(file)).string() + "XXXXXX";
    // The call overwrites the six X's in place, so temp holds the real name from here on.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return because("cannot create a temporary file in", dir, errno);
    std::string error;
    // The mask drops the file type bits: 0100644 becomes 0644.
    if (::fchmod(fd, old.st_mode & 07777) != 0) error = because("cannot set the permissions of", temp, errno);
    if (error.empty() && !writeAll(fd, bytes)) error = because("cannot write", temp, errno);
    // Flushed before the rename, or a power cut could leave the new name on incomplete contents.
    if (error.empty() && ::fsync(fd) != 0) error = because("cannot flush", temp, errno);
    // The descriptor is closed even after a failure, and the first error is the one kept.
    if (::close(fd) != 0 && error.empty()) error = because("cannot close", temp, errno);
    if (error.empty() && ::rename(temp.c_str(), file.c_str()) != 0) error = because("cannot replace", file, errno);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // The rename is done; flushing the folder makes it last through a power cut. Some file
    // systems cannot flush a folder (EINVAL), which changes nothing for the file itself.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        // An error from here reports doubtful durability only: the file already has its new
        // contents.
        if (::fsync(dirFd) != 0 && errno != EINVAL) error = because("cannot flush the folder", dir, errno);
        ::close(dirFd);
    }
    return error;
}

}  // namespace jc::config
