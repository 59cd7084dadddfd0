#pragma once
// An advisory lock on a data folder, held for as long as the game runs, so that two games
// started on one folder never write the same save file: the second finds the folder taken.
// The lock is the file "jinglecart.lock" in the folder; the system drops the lock when the
// process ends, however it ends, so a crashed game never leaves its folder taken.
#include <filesystem>
#include <memory>
#include <string>

namespace jc {

class FolderLock {
public:
    enum class Result { Held, Taken, Failed };

    // Tries to take the folder; never waits. Taken: another game holds it. Failed: the lock file
    // could not be made (`why` says why), and the folder is used without a lock.
    static Result acquire(const std::filesystem::path& folder, std::unique_ptr<FolderLock>& lock, std::string& why);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The lock file of a folder.
    static std::filesystem::path fileIn(const std::filesystem::path& folder);

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace jc
