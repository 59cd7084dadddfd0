// The game's use of its data folder from the outside: a second game on a folder that is taken,
// a folder that cannot be made, and a log that survives a kill.
#include "game/state/save_keys.hpp"
#include "support/clone_paths.hpp"
#include "support/file_bytes.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include "engine/store/folder_lock.hpp"
#include "engine/store/save_format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>

namespace jc::test {
namespace {
namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DataFolder, ASecondGameOnATakenFolderPlaysOnWithoutSaving) {
    TempFolder dir;
    const std::string saved = save_format::encode({{std::string(keys::kTotalSP), 40}});
    std::ofstream(dir / "save.txt", std::ios::binary) << saved;
    std::unique_ptr<FolderLock> first;  // this test plays the first game
    std::string why;
    ASSERT_EQ(FolderLock::acquire(dir.path(), first, why), FolderLock::Result::Held) << why;

    auto r = runProcess(appPath(), {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt", "0.02",
                                    "--data-dir", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(contains(r.out, "Another Jingle Cart is using the data folder " + dir.path().string() +
                                    ", so this one plays on without saving."))
        << r.out;
    EXPECT_TRUE(contains(r.out, "autoplay: mode 1 level 1 completed")) << r.out;
    EXPECT_EQ(readBytes(dir / "save.txt"), saved) << "the first game's save is not touched";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"jinglecart.lock", "save.txt"})) << "no analytics, no temporary files";

    // Once the first game is gone the folder is free again and progress is saved.
    first.reset();
    r = runProcess(appPath(), {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt", "0.02",
                               "--data-dir", dir.path().string()});
    EXPECT_FALSE(contains(r.out, "Another Jingle Cart")) << r.out;
    EXPECT_NE(readBytes(dir / "save.txt"), saved);
}

// Something planted in the lock file's place means the lock cannot be taken safely: another game
// may be playing on the folder unnoticed, so this one plays on as a second game does, without
// saving, and leaves what was planted alone.
TEST(DataFolder, ALockThatCannotBeTakenSafelyMeansPlayingWithoutSaving) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock, const fs::path& dir)> plant;
    };
    const Case cases[] = {
        {"a dangling link", [](const fs::path& lock, const fs::path& dir) { fs::create_symlink(dir / "gone", lock); }},
        {"a link to a file",
         [](const fs::path& lock, const fs::path& dir) {
             std::ofstream(dir / "other.txt") << "another program's file";
             fs::create_symlink(dir / "other.txt", lock);
         }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string saved = save_format::encode({{std::string(keys::kTotalSP), 40}});
        std::ofstream(dir / "save.txt", std::ios::binary) << saved;
        c.plant(FolderLock::fileIn(dir.path()), dir.path());
        std::vector<std::string> before;
        for (const auto& entry : fs::directory_iterator(dir.path())) before.push_back(entry.path().filename().string());
        std::sort(before.begin(), before.end());

        auto r = runProcess(appPath(), {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt",
                                        "0.02", "--data-dir", dir.path().string()});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(contains(r.out, "The data folder " + dir.path().string() + " cannot be locked")) << r.out;
        EXPECT_TRUE(contains(r.out, "so this game plays on without saving")) << r.out;
        EXPECT_TRUE(contains(r.out, "autoplay: mode 1 level 1 completed")) << r.out;
        EXPECT_EQ(readBytes(dir / "save.txt"), saved);
        std::vector<std::string> after;
        for (const auto& entry : fs::directory_iterator(dir.path())) after.push_back(entry.path().filename().string());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "no analytics, no temporary files, nothing planted removed";
        if (fs::exists(dir / "other.txt")) {
            EXPECT_EQ(readBytes(dir / "other.txt"), "another program's file");
        }
    }
}

// A save that fails at the end of a run (a full disk: here every file the game writes may hold
// 64 bytes, less than a save file) is told in plain words and the exit status is 1, whether the
// run was interrupted or ran its frames out.
TEST(DataFolder, AFailedLastSaveIsToldAndTheExitStatusIsNotZero) {
    // The limit's signal would end the game; ignored here, so that writes fail as on a full disk
    // (an ignored signal stays ignored in the programs started from here).
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> full{"--fsize=64", appPath()};
    auto game = [&](const TempFolder& dir, std::vector<std::string> args) {
        std::vector<std::string> all = full;
        all.insert(all.end(), {"--headless", "--autoplay", "--seed", "7", "--fixed-dt", "0.02", "--data-dir"});
        all.push_back(dir.path().string());
        all.insert(all.end(), args.begin(), args.end());
        return all;
    };
    {
        TempFolder dir;
        auto r =
            runProcessSignalledAfter("/usr/bin/prlimit", game(dir, {}), "autoplay: mode 1 level 1 completed", SIGTERM);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_TRUE(contains(r.out, "Could not save progress to " + (dir / "save.txt").string())) << r.out;
        EXPECT_TRUE(contains(r.out, "interrupted: the progress of this run could NOT be saved")) << r.out;
        EXPECT_FALSE(contains(r.out, "progress saved")) << r.out;
    }
    {
        TempFolder dir;
        auto r = runProcess("/usr/bin/prlimit", game(dir, {"--frames", "2200"}));
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_TRUE(contains(r.out, "autoplay: mode 1 level 1 completed")) << r.out;
        EXPECT_TRUE(contains(r.out, "the progress of this run could NOT be saved")) << r.out;
        EXPECT_FALSE(fs::exists(dir / "save.txt"));
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(DataFolder, AFolderThatCannotBeMadeLeavesTheGamePlayingWithoutKeepingProgress) {
    TempFolder dir;
    std::ofstream(dir / "file") << "a file where a folder would have to be";
    const fs::path data = dir / "file" / "jinglecart";
    auto r = runProcess(appPath(), {"--headless", "--frames", "80", "--fixed-dt", "0.02", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(contains(r.out, "Cannot create the data folder " + data.string())) << r.out;
    EXPECT_TRUE(contains(r.out, "progress will not be kept")) << r.out;
    EXPECT_TRUE(contains(r.out, "scene 'MainMenu' loaded")) << r.out;
}

// A game killed while running has printed every line up to that moment: the start-up chain's
// lines are in its output long before the kill, though frames keep running.
TEST(DataFolder, TheHeadlessLogKeepsItsLinesWhenTheGameIsKilled) {
    TempFolder dir;
    const fs::path out = dir / "out.txt";
    const int pid = startProcess(
        appPath(), {"--headless", "--frames", "100000000", "--fixed-dt", "0.02", "--data-dir", (dir / "data").string()},
        out.string());
    ASSERT_GT(pid, 0);
    bool seen = false;
    for (int wait = 0; wait < 600 && !seen; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        seen = contains(readBytes(out), "scene 'MainMenu' loaded");
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
    EXPECT_TRUE(seen) << readBytes(out);
}

}  // namespace
}  // namespace jc::test
