/*
 * Child programs are started with posix_spawn, without a shell, in one of two ways. The blocking
 * way pipes the child's output back, reads it to the end and then waits for the exit status; the
 * two entry points that use it differ in whether a signal goes out once a given text has appeared.
 * The other way sends the output to a file and returns the process id at once.
 */
#include "support/process.hpp"
#include "support/clone_paths.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace jc::test {

namespace {

struct Interrupt {
    std::string line;
    int signal = 0;
};

ProcessResult run(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& extraEnv, const Interrupt* interrupt) {
    ProcessResult result;
    int pipefd[2];
    if (pipe(pipefd) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);

    // The argument pointers lead into these strings, so the list is complete before the first
    // pointer is taken; a later insertion could move the strings.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The extra variables replace any of the same name.
    auto nameOf = [](const std::string& kv) { return kv.substr(0, kv.find('=')); };
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const std::string kv(*e);
        bool replaced = false;
        // Names are compared up to the equals sign: an extra "A=2" drops the inherited "A=1" but
        // keeps "AB=1".
        for (const auto& x : extraEnv) replaced = replaced || nameOf(x) == nameOf(kv);
        if (!replaced) envStore.push_back(kv);
    }
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before the reading starts: read reports the end only when
    // no write end is open, so the loop below would never finish.
    close(pipefd[1]);
    if (rc != 0) {
        close(pipefd[0]);
        result.out = std::string("spawn failed: ") + std::strerror(rc);
        return result;
    }
    char buf[4096];
    ssize_t n;
    bool signalled = false;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) {
        result.out.append(buf, static_cast<size_t>(n));
        // The whole output is searched, not just the new piece, because the text may be split
        // between two reads. The flag keeps it to one signal.
        if (interrupt && !signalled && result.out.find(interrupt->line) != std::string::npos) {
            kill(pid, interrupt->signal);
            signalled = true;
        }
    }
    close(pipefd[0]);
    int status = 0;
    // Waiting before the pipe is drained could hang, with the child blocked on a full pipe.
    waitpid(pid, &status, 0);
    // An exit with 3 gives 3; a death by SIGKILL (9) gives 137, as in a shell.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv) {
    return run(program, args, extraEnv, nullptr);
}

ProcessResult runProcessSignalledAfter(const std::string& program, const std::vector<std::string>& args,
                                       const std::string& line, int signal) {
    const Interrupt interrupt{line, signal};
    return run(program, args, {}, &interrupt);
}

int startProcess(const std::string& program, const std::vector<std::string>& args, const std::string& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the open above, since it copies whatever descriptor 1 is by then.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

std::vector<std::string> windowedGameEnv() {
    return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", std::string("LD_PRELOAD=") + keepLoadedPath(),
            // The preloaded library comes before the sanitizer's runtime, which is fine here.
            "ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0",
            std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + lsanSuppressionsPath()};
}

}  // namespace jc::test
