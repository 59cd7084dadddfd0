/*
 * Checks that a folder can be held by one lock at a time, that destroying the lock object frees
 * the folder, and that a symbolic link standing where the lock file belongs makes the attempt fail
 * instead of being opened.
 */
#include "engine/store/folder_lock.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace jc {
namespace {
namespace fs = std::filesystem;

TEST(FolderLock, OneHolderAtATimeAndFreeAgainWhenReleased) {
    test::TempFolder dir;
    std::unique_ptr<FolderLock> first, second;
    std::string why;
    ASSERT_EQ(FolderLock::acquire(dir.path(), first, why), FolderLock::Result::Held) << why;
    EXPECT_EQ(FolderLock::acquire(dir.path(), second, why), FolderLock::Result::Taken);
    EXPECT_FALSE(second);
    // Destroying the holder is the release; the same call that was refused above must now succeed.
    first.reset();
    EXPECT_EQ(FolderLock::acquire(dir.path(), second, why), FolderLock::Result::Held) << why;
}

TEST(FolderLock, ALinkInTheLockFilesPlaceIsNotFollowed) {
    test::TempFolder dir;
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, FolderLock::fileIn(dir.path()));
    std::unique_ptr<FolderLock> lock;
    std::string why;
    EXPECT_EQ(FolderLock::acquire(dir.path(), lock, why), FolderLock::Result::Failed);
    EXPECT_NE(why.find("jinglecart.lock"), std::string::npos) << why;
    // Four bytes is the length of "keep": the link's target was neither truncated nor written to.
    EXPECT_EQ(fs::file_size(victim), 4u);
}

}  // namespace
}  // namespace jc
