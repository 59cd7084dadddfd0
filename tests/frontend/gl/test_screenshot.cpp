#include "frontend/gl/screenshot.hpp"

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
    EXPECT_FALSE(isOwnPng(bytes.substr(0, 40)));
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
    EXPECT_EQ(readBytes(dir / "notes.txt"), "my notes");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder", "link.png", "notes.txt"}));
}

// A disk that fills up in the middle of the write, as the file-size limit makes one.
TEST(Screenshot, AFullDiskIsAFailureAndLeavesNoFile) {
    test::TempFolder dir;
    const fs::path shot = dir / "shot.png";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool wrote = writePng(shot.string(), Bitmap(256, 256, {9, 9, 9, 255}), &error);
        ::_exit(!wrote && error.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Screenshot, TheGameExitsWithAnErrorWhenTheScreenshotCannotBeWritten) {
    test::TempFolder dir;
    auto r = test::runProcess(
        JC_APP_PATH,
        {"--frames", "2", "--fixed-dt", "0.02", "--screenshot", "/dev/full", "--data-dir", dir.path().string()},
        test::windowedGameEnv());
    if (r.exitCode == 1 && r.out.find("GL") != std::string::npos && r.out.find("screenshot") == std::string::npos)
        GTEST_SKIP() << "no GL here: " << r.out;
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("cannot write the screenshot /dev/full: it is not a regular file"), std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace jc
