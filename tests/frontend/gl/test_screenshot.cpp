/*
 * Exercises the writing of screenshots and of the text files beside them, mostly for what must not
 * happen: no foreign file replaced, no link followed, no partial file left. The first tests call
 * the writers directly in a temporary folder and compare the folder's names and bytes afterwards.
 * The last two start the whole game as a child process and judge it by its exit code, its output
 * and the files it leaves.
 */
#include "frontend/gl/screenshot.hpp"
#include "support/clone_paths.hpp"

#include "engine/store/save_format.hpp"

#include "game/state/save_keys.hpp"
#include "support/file_bytes.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jc {
namespace {
namespace fs = std::filesystem;

using test::readBytes;

Bitmap picture() { return Bitmap(64, 48, {200, 40, 40, 255}); }

// Sorted because directory_iterator gives entries in no specified order, and the tests compare
// whole lists.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Screenshot, IsAMarkedPngReplacedWhole) {
    test::TempFolder dir;
    const fs::path shot = dir / "shot.png";
    std::string error;
    ASSERT_TRUE(writePng(shot.string(), picture(), &error)) << error;
    const std::string bytes = readBytes(shot);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(isOwnPng(bytes));
    // The first 40 bytes still hold the PNG signature and the header chunk (8 + 25 bytes), so a
    // PNG's beginning alone must not pass as the game's own.
    EXPECT_FALSE(isOwnPng(bytes.substr(0, 40)));
    // OnlyOwnPng lets this through because the file in place came from the write above; notes.txt
    // in the next test is the opposite case.
    ASSERT_TRUE(writePng(shot.string(), Bitmap(8, 8, {0, 0, 255, 255}), &error, PngOverwrite::OnlyOwnPng)) << error;
    EXPECT_NE(readBytes(shot), bytes);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"shot.png"}) << "no temporary file is left";
}

TEST(Screenshot, FailuresAreReportedAndLeaveNothingBehind) {
    test::TempFolder dir;
    fs::create_directory(dir / "folder");
    std::ofstream(dir / "notes.txt") << "my notes";
    fs::create_symlink(dir / "notes.txt", dir / "link.png");
    struct Case {
        fs::path path;
        PngOverwrite overwrite;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"/dev/full", PngOverwrite::AnyFile, "not a regular file"},
        {dir / "folder", PngOverwrite::AnyFile, "not a regular file"},
        {dir / "link.png", PngOverwrite::AnyFile, "it is a link"},
        {dir / "notes.txt", PngOverwrite::OnlyOwnPng, "not a screenshot this game wrote"},
        {dir / "missing" / "shot.png", PngOverwrite::AnyFile, "could not create"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(writePng(c.path.string(), picture(), &error, c.overwrite)) << c.path;
        EXPECT_NE(error.find("cannot write the screenshot " + c.path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // notes.txt is also the target of link.png, so this covers both its own case and a write
    // through the link.
    EXPECT_EQ(readBytes(dir / "notes.txt"), "my notes");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder", "link.png", "notes.txt"}));
}

// A disk that fills up in the middle of the write, as the file-size limit makes one.
TEST(Screenshot, AFullDiskIsAFailureAndLeavesNoFile) {
    test::TempFolder dir;
    const fs::path shot = dir / "shot.png";
    // The size limit applies to a whole process, so a forked child takes it on and the test runner
    // keeps its own. The child reports through its exit code: 0 only if the write failed for the
    // expected reason.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is 100 bytes. With SIGXFSZ ignored, a write past it fails with EFBIG ("File
        // too large"); the signal's default action would kill the child before writePng could
        // report or tidy up.
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool wrote = writePng(shot.string(), Bitmap(256, 256, {9, 9, 9, 255}), &error);
        ::_exit(!wrote && error.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS means something only after a normal exit, so a child killed by a signal fails
    // here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The text beside a screenshot follows the picture's rules: it goes where there is no file yet
// or over a text the game wrote beside a screenshot, never over another file or through a link.
TEST(Screenshot, TheTextBesideAScreenshotReplacesOnlyTheGamesOwnText) {
    test::TempFolder dir;
    std::ofstream(dir / "notes.txt") << "my notes";
    std::ofstream(dir / "victim") << "keep";
    fs::create_symlink(dir / "victim", dir / "link.txt");
    std::string error;
    ASSERT_TRUE(writeScreenshotTexts((dir / "shot").string(), {"PLAY", "two\nlines"}, &error)) << error;
    const std::string first = readBytes(dir / "shot.txt");
    EXPECT_TRUE(isOwnScreenshotTexts(first));
    // The line break inside "two\nlines" has become a space, which keeps each text on one line of
    // the file. The leading \n shows that PLAY is not on the first line.
    EXPECT_NE(first.find("\nPLAY\ntwo lines\n"), std::string::npos) << first;
    ASSERT_TRUE(writeScreenshotTexts((dir / "shot").string(), {"GARAGE"}, &error)) << error;
    EXPECT_NE(readBytes(dir / "shot.txt").find("\nGARAGE\n"), std::string::npos);

    const std::pair<const char*, const char*> refused[] = {
        {"notes", "it is not a screenshot's text this game wrote"},
        {"link", "it is a link"},
    };
    for (const auto& [name, reason] : refused) {
        EXPECT_FALSE(writeScreenshotTexts((dir / name).string(), {"PLAY"}, &error)) << name;
        // The caller passes the name without an extension; the message names the file with .txt
        // added.
        EXPECT_NE(error.find("cannot write " + (dir / name).string() + ".txt: " + reason), std::string::npos) << error;
    }
    EXPECT_EQ(readBytes(dir / "notes.txt"), "my notes");
    EXPECT_EQ(readBytes(dir / "victim"), "keep");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"link.txt", "notes.txt", "shot.txt", "victim"}));

    // Beside a PNG the game wrote, the text an earlier version wrote (without its first line)
    // is the game's own too.
    ASSERT_TRUE(writePng((dir / "old.png").string(), picture(), &error)) << error;
    std::ofstream(dir / "old.png.txt") << "PLAY\n";
    // An empty problem means the text may be replaced. The same kind of unmarked text was refused
    // as notes.txt, which has no PNG of the game's beside it.
    EXPECT_TRUE(screenshotTextsProblem((dir / "old.png").string()).empty());
    EXPECT_TRUE(writeScreenshotTexts((dir / "old.png").string(), {"GARAGE"}, &error)) << error;
    EXPECT_TRUE(isOwnScreenshotTexts(readBytes(dir / "old.png.txt")));
}

// A replay in the data folder that asks for a screenshot named "save" (whose text would be
// save.txt), or one named after another of the game's files, writes nothing: the game says why
// and exits with 1, and the progress is there at the next start.
TEST(Screenshot, AReplayNeverWritesOverTheGamesOwnFiles) {
    for (const char* name : {"save", "classic_save", "save.txt.bak", "jinglecart.lock", "analytics.jsonl"}) {
        SCOPED_TRACE(name);
        test::TempFolder dir;
        // A known value in both save files makes damage to either one visible after the run.
        const std::string saved = save_format::encode({{std::string(keys::kTotalSP), 4000}});
        std::ofstream(dir / "save.txt", std::ios::binary) << saved;
        std::ofstream(dir / "classic_save.txt", std::ios::binary) << saved;
        const fs::path replay = dir / "shots.replay";
        std::ofstream(replay) << "19 screenshot " << name << "\n";
        auto r = test::runProcess(
            test::appPath(),
            {"--frames", "30", "--fixed-dt", "0.02", "--replay", replay.string(), "--data-dir", dir.path().string()},
            test::windowedGameEnv());
        // A machine that cannot open a GL window also exits with 1. Its output mentions GL but no
        // screenshot, while the refusal under test does mention one, so a real result is not
        // skipped.
        if (r.exitCode == 1 && r.out.find("GL") != std::string::npos && r.out.find("screenshot") == std::string::npos)
            GTEST_SKIP() << "no GL here: " << r.out;
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find("is one of the game's own files, which a screenshot never replaces"), std::string::npos)
            << r.out;
        // With the name "save" only the text would collide, with save.txt, yet the picture must be
        // held back as well.
        EXPECT_FALSE(fs::exists(dir / name) && std::string(name) == "save") << "no picture either";
        // Compared by decoded value, so a save.txt that the game rewrote with the same progress
        // passes; classic_save.txt must stay identical byte for byte.
        EXPECT_EQ(save_format::decode(readBytes(dir / "save.txt")).values.at(std::string(keys::kTotalSP)), 4000);
        EXPECT_EQ(readBytes(dir / "classic_save.txt"), saved);
    }
}

TEST(Screenshot, TheGameExitsWithAnErrorWhenTheScreenshotCannotBeWritten) {
    test::TempFolder dir;
    auto r = test::runProcess(
        test::appPath(),
        {"--frames", "2", "--fixed-dt", "0.02", "--screenshot", "/dev/full", "--data-dir", dir.path().string()},
        test::windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos && r.out.find("screenshot") == std::string::npos)
        GTEST_SKIP() << "no GL here: " << r.out;
    // The failed write has to reach the exit code, so a script that runs the game can tell that it
    // got no picture.
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("cannot write the screenshot /dev/full: it is not a regular file"), std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace jc
