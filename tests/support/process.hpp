#pragma once
// Runs a program (no shell) and collects its exit code and output, for tests of the app.
#include <string>
#include <vector>

namespace jc::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

// `extraEnv` holds NAME=VALUE entries that replace the inherited ones.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});
// The environment for running the game with a window and no screen (offscreen video, no sound),
// with the leak check of a sanitized build on: libraries stay loaded to the end, so the GL
// driver's allocations are still its own (reachable, or suppressed by its library in
// tests/lsan.supp) and the game's are checked.
std::vector<std::string> windowedGameEnv();
// The game's flag for a played run of fixed frame times that reads its screenshots, its log and
// its save, not every frame's picture: it draws every 100th frame, two seconds apart (and those
// it takes a picture of, and the last), and plays every frame the same. Its value is
// kFewerFramesDrawn.
inline constexpr const char* kDrawEvery = "--draw-every";
inline constexpr const char* kFewerFramesDrawn = "100";
// Starts a program (no shell) with its standard output and error going to `outputFile`, and
// returns its process id (-1 when it could not be started); the caller waits for it.
int startProcess(const std::string& program, const std::vector<std::string>& args, const std::string& outputFile);

// The same, sending the program `signal` as soon as its output holds `line`.
ProcessResult runProcessSignalledAfter(const std::string& program, const std::vector<std::string>& args,
                                       const std::string& line, int signal);

}  // namespace jc::test
