#include "engine/store/save_files.hpp"

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jc::save_files {
namespace fs = std::filesystem;
namespace {

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string failed(std::string_view what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + errnoText(err);
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Some file systems refuse to flush a folder (EINVAL); the rename itself has still happened.
std::string flushFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failed("could not open the folder", dir, errno);
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0 && err != EINVAL) return failed("could not flush the folder", dir, err);
    return {};
}

// Writes `bytes` to a fresh `file` and flushes it to disk; a half-written file is removed.
std::string writeFlushed(const fs::path& file, std::string_view bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return failed("could not create", file, errno);
    const char* p = bytes.data();
    size_t left = bytes.size();
    std::string error;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = failed("could not write", file, n < 0 ? errno : EIO);
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (error.empty() && ::fsync(fd) != 0) error = failed("could not flush", file, errno);
    if (::close(fd) != 0 && error.empty()) error = failed("could not close", file, errno);
    if (!error.empty()) ::unlink(file.c_str());
    return error;
}

// The backup is a second link to the current save file, made before the save file is replaced,
// so it holds the previous commit at no cost; where links are not allowed it is written out.
// A backup that cannot be made is not an error: the save file itself still holds all progress.
void keepBackup(const fs::path& target, const fs::path& backup, std::string_view previous) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    fs::path temp = withSuffix(backup, ".tmp");
    ::unlink(temp.c_str());
    bool made = ::link(target.c_str(), temp.c_str()) == 0;
    if (!made && !previous.empty()) made = writeFlushed(temp, previous).empty();
    if (made && ::rename(temp.c_str(), backup.c_str()) != 0) ::unlink(temp.c_str());
}

std::string localStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

} // namespace

ReadResult readFile(const fs::path& file) {
    ReadResult out;
    // Non-blocking so that a pipe or device put in the save file's place cannot hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return out;
        out.kind = ReadResult::Kind::Failed;
        out.error = "it could not be opened: " + errnoText(errno);
        return out;
    }
    out.kind = ReadResult::Kind::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = "it could not be examined: " + errnoText(errno);
    } else if (S_ISDIR(st.st_mode)) {
        out.error = "it is a folder, not a file";
    } else if (!S_ISREG(st.st_mode)) {
        out.error = "it is not a regular file";
    } else if (static_cast<std::size_t>(st.st_size) > kMaxFileBytes) {
        out.error = "it is " + std::to_string(st.st_size) + " bytes long, far larger than any save file";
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
            if (out.bytes.size() + static_cast<size_t>(n) > kMaxFileBytes) {
                out.error = "it is far larger than any save file";
                break;
            }
            out.bytes.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (out.kind != ReadResult::Kind::Read) out.bytes.clear();
    return out;
}

std::string replaceFile(const fs::path& target, std::string_view bytes, const fs::path& backup,
                        std::string_view previous) {
    fs::path dir = folderOf(target);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "could not create the folder " + dir.string() + ": " + ec.message();
    fs::path temp = withSuffix(target, ".tmp");
    if (std::string error = writeFlushed(temp, bytes); !error.empty()) return error;
    keepBackup(target, backup, previous);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return failed("could not rename the new save file to", target, err);
    }
    return flushFolder(dir);
}

fs::path moveAside(const fs::path& file, std::string& error) {
    std::string stamp = localStamp();
    for (int n = 1; n <= 1000; ++n) {
        std::string suffix = ".bad-";
        suffix += stamp;
        if (n > 1) suffix += '-' + std::to_string(n);
        fs::path candidate = withSuffix(file, suffix);
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) == 0) continue;
        if (::rename(file.c_str(), candidate.c_str()) != 0) {
            error = errnoText(errno);
            return {};
        }
        flushFolder(folderOf(file));
        return candidate;
    }
    error = "too many moved-aside copies already";
    return {};
}

fs::path backupOf(const fs::path& file) { return withSuffix(file, ".bak"); }

} // namespace jc::save_files
