#include "engine/store/save_files.hpp"

#include "engine/store/file_io.hpp"

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jc::save_files {
namespace fs = std::filesystem;
using files::errnoText;
using files::flushFolder;
namespace {

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// The backup is a second link to the current save file, made before the save file is replaced,
// so it holds the previous commit at no cost; where links are not allowed it is written out.
// A backup that cannot be made does not fail the save (the save file itself still holds all
// progress); the reason is returned so the player can be told.
std::string keepBackup(const fs::path& target, const fs::path& backup, std::string_view previous) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    fs::path temp;
    std::string error = files::linkFreshTemp(target, backup, temp);
    if (!error.empty() && !previous.empty()) error = files::writeFreshTemp(backup, previous, temp);
    if (!error.empty()) return error;
    if (::rename(temp.c_str(), backup.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        if (err == EISDIR || err == ENOTEMPTY || err == EEXIST) return backup.string() + " is a folder";
        return files::failed("could not rename the backup to", backup, err);
    }
    // A rename between two names of one file does nothing and leaves the temporary name behind.
    if (::lstat(temp.c_str(), &st) == 0) ::unlink(temp.c_str());
    return {};
}

bool sameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && S_ISREG(sa.st_mode) && S_ISREG(sb.st_mode) &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string localStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

ReadResult readFile(const fs::path& file) { return files::readRegularFile(file, kMaxFileBytes); }

std::string replaceFile(const fs::path& target, std::string_view bytes, const fs::path& backup,
                        std::string_view previous, std::string* backupProblem) {
    fs::path dir = folderOf(target);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "could not create the folder " + dir.string() + ": " + ec.message();
    fs::path temp;
    if (std::string error = files::writeFreshTemp(target, bytes, temp); !error.empty()) return error;
    std::string problem = keepBackup(target, backup, previous);
    if (backupProblem) *backupProblem = std::move(problem);
    return files::renameOver(temp, target);
}

std::string mendSharedBackup(const fs::path& file, const fs::path& backup, std::string_view text) {
    if (!sameFile(file, backup)) return {};
    fs::path temp;
    if (std::string error = files::writeFreshTemp(backup, text, temp); !error.empty()) return error;
    return files::renameOver(temp, backup);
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

}  // namespace jc::save_files
