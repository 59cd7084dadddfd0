/*
 * Works out where the game's data lives and what its files are called; it only builds paths and
 * creates nothing. defaultDataDir picks the folder, and the other functions append names to
 * whichever folder they are given.
 */
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/store/data_dir.hpp"
#include "engine/store/folder_lock.hpp"
#include "engine/store/save_files.hpp"

namespace jc {
namespace fs = std::filesystem;
namespace {

fs::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (started by a service manager): ask the user database instead.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; 16384 bytes are used then.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` null, so both are checked. pw_dir points into
    // buf and is copied into the returned path before buf goes.
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    std::error_code ec;
    return fs::current_path(ec);
}

}  // namespace

fs::path defaultDataDir() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "jinglecart";
    return homeDir() / ".local" / "share" / "jinglecart";
}

fs::path saveFileIn(const fs::path& dataDir, bool classic) {
    return dataDir / (classic ? "classic_save.txt" : "save.txt");
}

fs::path analyticsFileIn(const fs::path& dataDir) { return dataDir / "analytics.jsonl"; }

fs::path ghostFileIn(const fs::path& dataDir, int mode, int level) {
    char name[40];
    // Mode 1, level 3 gives "ghost-1-03.txt".
    std::snprintf(name, sizeof name, "ghost-%d-%02d.txt", mode, level);
    return dataDir / name;
}

std::vector<fs::path> gameFilesIn(const fs::path& dataDir) {
    std::vector<fs::path> files;
    for (bool classic : {false, true}) {
        files.push_back(saveFileIn(dataDir, classic));
        files.push_back(save_files::backupOf(files.back()));
    }
    files.push_back(FolderLock::fileIn(dataDir));
    files.push_back(analyticsFileIn(dataDir));
    // These ranges must grow along with the modes and levels, or new ghosts go unlisted.
    for (int mode = 1; mode <= 2; ++mode)
        for (int level = 1; level <= 20; ++level) files.push_back(ghostFileIn(dataDir, mode, level));
    return files;
}

}  // namespace jc
