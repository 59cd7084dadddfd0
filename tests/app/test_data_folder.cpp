// The game's use of its data folder from the outside: a second game on a folder that is taken,
// a folder that cannot be made, and a log that survives a kill.
#include "support/file_bytes.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include "engine/store/folder_lock.hpp"
#include "engine/store/save_format.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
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
    const std::string saved = save_format::encode({{"TotalSP", 40}});
    std::ofstream(dir / "save.txt", std::ios::binary) << saved;
    std::unique_ptr<FolderLock> first;  // this test plays the first game
    std::string why;
    ASSERT_EQ(FolderLock::acquire(dir.path(), first, why), FolderLock::Result::Held) << why;

    auto r = runProcess(JC_APP_PATH, {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt",
                                      "0.02", "--data-dir", dir.path().string()});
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
    r = runProcess(JC_APP_PATH, {"--headless", "--autoplay", "--seed", "7", "--frames", "2200", "--fixed-dt", "0.02",
                                 "--data-dir", dir.path().string()});
    EXPECT_FALSE(contains(r.out, "Another Jingle Cart")) << r.out;
    EXPECT_NE(readBytes(dir / "save.txt"), saved);
}

TEST(DataFolder, AFolderThatCannotBeMadeLeavesTheGamePlayingWithoutKeepingProgress) {
    TempFolder dir;
    std::ofstream(dir / "file") << "a file where a folder would have to be";
    const fs::path data = dir / "file" / "jinglecart";
    auto r =
        runProcess(JC_APP_PATH, {"--headless", "--frames", "80", "--fixed-dt", "0.02", "--data-dir", data.string()});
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
        JC_APP_PATH,
        {"--headless", "--frames", "100000000", "--fixed-dt", "0.02", "--data-dir", (dir / "data").string()},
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
