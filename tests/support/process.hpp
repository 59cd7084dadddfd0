#pragma once
// Runs a program (no shell) and collects its exit code and output, for tests of the app.
#include <string>
#include <vector>

namespace jc::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;      // standard output and standard error together
};

// `extraEnv` holds NAME=VALUE entries that replace the inherited ones.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

// The same, sending the program `signal` as soon as its output holds `line`.
ProcessResult runProcessSignalledAfter(const std::string& program, const std::vector<std::string>& args,
                                       const std::string& line, int signal);

} // namespace jc::test
