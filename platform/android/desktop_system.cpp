/*
 * Carries out the Android service calls on a desktop through four replaceable functions held in
 * the options. The constructor fills in the launcher and the interface list when they are missing,
 * while the clipboard and toast functions may stay empty and are tested at each use. Addresses
 * pass a check before reaching the launcher, shares end up as clipboard text, and reachability is
 * worked out afresh from the interface list on each query.
 */
#include "platform/android/desktop_system.hpp"

#include "engine/core/engine.hpp"
#include "platform/android/web_address.hpp"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace jc {

namespace {
void note(LogLevel level, const std::string& text) {
    if (Engine::exists()) Engine::current().log().write(level, text);
}
}  // namespace

DesktopSystem::DesktopSystem(DesktopSystemOptions options) : options_(std::move(options)) {
    // Both are called later without a test, and calling an empty std::function throws, so they
    // must be set here.
    if (!options_.launch) options_.launch = spawnDetached;
    if (!options_.interfaces) options_.interfaces = systemInterfaces;
}

void DesktopSystem::openUrl(const std::string& url) {
    if (!isOpenableWebAddress(url)) {
        note(LogLevel::Warning,
             "address not opened: only http and https addresses without spaces open (" + printableAddress(url) + ")");
        return;
    }
    if (!options_.launch({"xdg-open", url})) note(LogLevel::Warning, "could not start xdg-open for " + url);
}

void DesktopSystem::systemExit(int status) {
    note(LogLevel::Info, "runtime exit(" + std::to_string(status) + ") ignored: not on Android");
}

NetworkReachability DesktopSystem::internetReachability() { return reachabilityOf(options_.interfaces()); }

void DesktopSystem::startActivity(const ChooserIntent& chooser) {
    // The body is what a share sends; a share with only a subject copies the subject.
    std::string text = chooser.target.extra(Intent::EXTRA_TEXT).value_or("");
    // An empty body counts as missing too; with neither extra present, the clipboard text becomes
    // empty.
    if (text.empty()) text = chooser.target.extra(Intent::EXTRA_SUBJECT).value_or("");
    clipboard_ = text;
    if (options_.setClipboard) options_.setClipboard(text);
    const std::string notice = "Copied to the clipboard: paste it anywhere to share";
    if (options_.toast)
        options_.toast(notice);
    else
        note(LogLevel::Info, notice);
}

NetworkReachability reachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    // One match is enough, and its kind is not examined. With lo up and eth0 down the answer is
    // NotReachable; once eth0 is up it is ReachableViaLocalAreaNetwork.
    for (const auto& i : interfaces)
        if (i.up && !i.loopback) return NetworkReachability::ReachableViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

// The browser build has no programs to start and no interfaces to list; its app hands the
// system the page's own ways instead.
#if defined(__EMSCRIPTEN__)
std::vector<NetworkInterface> systemInterfaces() { return {}; }

// Returning false makes openUrl log its warning when no launcher was supplied.
bool spawnDetached(const std::vector<std::string>&) { return false; }
#else
std::vector<NetworkInterface> systemInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    // A failed query yields an empty list, which reachabilityOf reads as not reachable.
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // getifaddrs gives an entry per address, so one name can appear several times.
        out.push_back({a->ifa_name, (a->ifa_flags & IFF_UP) != 0, (a->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(list);
    return out;
}

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow the strings in argv, which must stay alive until the spawn call
    // returns.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument vector has to end with a null pointer; this is the extra slot reserved above.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The result is itself the error number, with 0 for success; errno is not used.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    // Waiting here would stall the game until the program ends, and not waiting at all would leave
    // a zombie process. The pid is captured by value because this function returns before the
    // thread is done.
    std::thread([pid] {
        int status = 0;
        // Only an interrupted wait is repeated; any other failure ends the thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

}  // namespace jc
