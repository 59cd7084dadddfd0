/*
 * Opens or creates the folder's lock file, checks what was opened, then takes a non-blocking flock
 * whose descriptor the returned object owns until its destructor closes it.
 */
#include "engine/store/folder_lock.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/store/file_io.hpp"

namespace jc {

std::filesystem::path FolderLock::fileIn(const std::filesystem::path& folder) { return folder / "jinglecart.lock"; }

FolderLock::Result FolderLock::acquire(const std::filesystem::path& folder, std::unique_ptr<FolderLock>& lock,
                                       std::string& why) {
    // Drops any lock the caller still holds first; otherwise retaking the same folder would report
    // Taken against itself.
    lock.reset();
    const std::filesystem::path file = fileIn(folder);
    // The lock file is only ever opened, never written, and a link in its place is not followed.
    int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        why = files::failed("could not open the lock file", file, errno);
        return Result::Failed;
    }
    // O_NONBLOCK keeps the open from hanging on a pipe; this check then rejects it.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = file.string() + " is not a regular file";
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close(), which may overwrite errno.
        const int err = errno;
        if (err == EINTR) continue;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::Taken;
        why = files::failed("could not lock", file, err);
        return Result::Failed;
    }
    lock.reset(new FolderLock(fd));
    return Result::Held;
}

// Closing releases the flock; the file itself stays.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace jc
