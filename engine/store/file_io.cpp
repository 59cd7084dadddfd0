/*
 * Reads files whole and replaces them through a temporary file. replaceAtomically has
 * writeFreshTemp write, flush and close the new contents, then renameOver puts them in place and
 * flushes the folder, so a crash midway leaves the target's name on either the old contents or the
 * new. The temporary sits beside the target because a rename cannot cross file systems. One left
 * by a crash is found again by removeStaleTemps through its name. The writing functions return an
 * empty string on success.
 */
#include "engine/store/file_io.hpp"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jc::files {
namespace fs = std::filesystem;
namespace {

// candidateName puts this mark into the names and removeStaleTemps searches for it, so both must
// go on using the same one.
constexpr std::string_view kTempMark = ".tmp-";

fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    return dir.empty() ? fs::path(".") : dir;
}

// A name that no other writer (another thread, another instance) is likely to pick at the same
// moment; a clash is caught by the caller's exclusive create and another name is tried.
fs::path candidateName(const fs::path& target) {
    // Shared by all threads, so two calls within one clock tick still get different names.
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    const unsigned long long mix =
        now * 0x9E3779B97F4A7C15ull ^ (static_cast<unsigned long long>(::getpid()) << 20) ^ counter.fetch_add(1);
    char suffix[24];
    // The low 48 bits make exactly 12 hex digits.
    std::snprintf(suffix, sizeof suffix, "%012llx", mix & 0xFFFFFFFFFFFFull);
    fs::path out = target;
    out += kTempMark;
    out += suffix;
    return out;
}

// Calls `create` with fresh names until one did not exist; `create` returns 0 or an errno value.
std::string createFresh(const fs::path& target, fs::path& temp, const std::function<int(const fs::path&)>& create) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = candidateName(target);
        const int err = create(name);
        if (err == 0) {
            temp = std::move(name);
            return {};
        }
        // Only a taken name is worth another try; other errors, such as a folder without write
        // permission, are reported at once.
        if (err != EEXIST) return failed("could not create", name, err);
    }
    return "could not find a free temporary name beside " + target.string();
}

std::string writeAll(int fd, std::string_view bytes, const fs::path& file) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // One write may take only part of the bytes: if 4 of 10 are taken, p moves on by 4 and the
        // loop goes round for the other 6.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno and would loop for ever, so it is reported as EIO.
        if (n <= 0) return failed("could not write", file, n < 0 ? errno : EIO);
        p += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}

}  // namespace

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string failed(std::string_view what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + errnoText(err);
}

std::string flushFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failed("could not open the folder", dir, errno);
    int rc = ::fsync(fd);
    // Saved now because close may overwrite errno.
    int err = errno;
    ::close(fd);
    if (rc != 0 && err != EINVAL) return failed("could not flush the folder", dir, err);
    return {};
}

ReadResult readRegularFile(const fs::path& file, std::size_t maxBytes) {
    ReadResult out;
    // Non-blocking so that a pipe or device put in the file's place cannot hang the game.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        // `kind` starts out as Missing, so the result is returned untouched.
        if (err == ENOENT) return out;
        out.kind = err == EACCES || err == EPERM ? ReadResult::Kind::Denied : ReadResult::Kind::Failed;
        out.error = "it could not be opened: " + errnoText(err);
        return out;
    }
    // Failed is assumed from here on, so each branch below only has to give its reason; reaching
    // the end of the file is what turns it into Read.
    out.kind = ReadResult::Kind::Failed;
    struct stat st {};
    // Examines the open descriptor rather than the path, so the file checked is the file read even
    // if the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0) {
        out.error = "it could not be examined: " + errnoText(errno);
    } else if (S_ISDIR(st.st_mode)) {
        out.error = "it is a folder, not a file";
    } else if (!S_ISREG(st.st_mode)) {
        out.error = "it is not a regular file";
    } else if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        out.error = "it is " + std::to_string(st.st_size) + " bytes long, more than the " + std::to_string(maxBytes) +
                    " this file may have";
    } else {
        out.bytes.reserve(static_cast<size_t>(st.st_size));
        char buf[65536];
        while (true) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = "it could not be read: " + errnoText(errno);
                break;
            }
            if (n == 0) {
                out.kind = ReadResult::Kind::Read;
                break;
            }
            // The file may grow while it is read.
            if (out.bytes.size() + static_cast<size_t>(n) > maxBytes) {
                // Checked before appending, so `bytes` stays within the limit; a file of exactly
                // maxBytes still passes.
                out.error = "it is longer than the " + std::to_string(maxBytes) + " bytes this file may have";
                break;
            }
            out.bytes.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // Whatever was read before an error is dropped, so no caller takes part of a file for the
    // whole.
    if (out.kind != ReadResult::Kind::Read) out.bytes.clear();
    return out;
}

std::string writeFreshTemp(const fs::path& target, std::string_view bytes, fs::path& temp) {
    int fd = -1;
    // O_EXCL fails on any existing name, a link included, so nothing planted is ever opened.
    std::string error = createFresh(target, temp, [&fd](const fs::path& name) {
        // The descriptor leaves through the captured fd, since createFresh deals only in names and
        // errno values.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        return fd < 0 ? errno : 0;
    });
    if (!error.empty()) return error;
    error = writeAll(fd, bytes, temp);
    // Flushed before the rename that follows, or a crash could leave the target's name on contents
    // that never reached the disk.
    if (error.empty() && ::fsync(fd) != 0) error = failed("could not flush", temp, errno);
    // Close runs even after a failed write, so the descriptor is not leaked, and the earlier error
    // is the one kept.
    if (::close(fd) != 0 && error.empty()) error = failed("could not close", temp, errno);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        temp.clear();
    }
    return error;
}

std::string linkFreshTemp(const fs::path& existing, const fs::path& target, fs::path& temp) {
    return createFresh(target, temp, [&existing](const fs::path& name) {
        // A hard link copies no bytes: both names lead to the same file, which lives on while
        // either remains. It needs both folders on one file system.
        return ::link(existing.c_str(), name.c_str()) == 0 ? 0 : errno;
    });
}

std::string renameOver(const fs::path& temp, const fs::path& target) {
    // A folder, a device or a pipe in the target's place is not the game's to replace.
    struct stat st {};
    // lstat looks at a link itself, not at what it points to. If it fails, as when there is no
    // target yet, the rename goes ahead.
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        ::unlink(temp.c_str());
        return "could not replace " + target.string() + ": it is not a regular file";
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return failed("could not rename the new file to", target, err);
    }
    // The rename is a change to the folder, so the folder has to be flushed for the new name to
    // last through a power cut.
    return flushFolder(folderOf(target));
}

std::string replaceAtomically(const fs::path& target, std::string_view bytes) {
    fs::path temp;
    // On failure writeFreshTemp has already removed its file, so there is nothing to tidy up here.
    if (std::string error = writeFreshTemp(target, bytes, temp); !error.empty()) return error;
    return renameOver(temp, target);
}

// For "save.txt" this removes names starting with "save.txt.tmp-". A temporary still being written
// matches as well, so call it only while no write to the target is under way.
void removeStaleTemps(const fs::path& target) {
    const std::string prefix = target.filename().string() + std::string(kTempMark);
    std::error_code ec;
    // The error_code forms do not throw; a folder that cannot be listed simply ends the loop.
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // rfind from position 0 can match only at the start, which makes it a prefix test.
        if (name.rfind(prefix, 0) != 0) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlink(it->path().c_str());
    }
}

}  // namespace jc::files
