/*
 * Starts helper programs as children of a test and drives a Chromium page over a pair of pipes.
 * Starting a child puts it in its own process group, which is how the local server and the browser
 * are both stopped later. A browser command is JSON ended by a zero byte; its sender reads the
 * reply pipe until the answer with the same id comes, and hands whatever arrives in between to the
 * event handler, which keeps console lines and the load flag. Page commands go to the session
 * chosen last, so attaching to a tab has to come before talking to it.
 */
#include "support/browser.hpp"
#include "support/clone_paths.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace jc::test {
namespace {

using Clock = std::chrono::steady_clock;

// A pipe may take fewer bytes than offered, so the loop goes on from `done`. An interrupted write
// is tried again; another error returns false, perhaps with part of the text already sent.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// ------------------------------------------------------------------------------ ChildProcess

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& argv,
                                                  const std::filesystem::path& log, const std::vector<int>& keepFds,
                                                  std::string* error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child carries these actions out in the order they are added, so descriptor 1 is already
    // the log here. Sharing one open file also shares its write position, and the two streams do
    // not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Moved out of the way first, so that none of them is already numbered 3, 4, ... and
    // stays close-on-exec there.
    std::vector<int> high;
    for (int fd : keepFds) high.push_back(::fcntl(fd, F_DUPFD_CLOEXEC, 100));
    // dup2 clears close-on-exec on the copy, which is what lets it live on in the new program.
    // With keepFds {7, 12} the child finds 7 as 3 and 12 as 4.
    for (size_t i = 0; i < high.size(); ++i)
        posix_spawn_file_actions_adddup2(&actions, high[i], 3 + static_cast<int>(i));
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered like the child's own pid. The destructor's kill(-pid_)
    // depends on that.
    posix_spawnattr_setpgroup(&attributes, 0);

    // The argument array wants writable, null-ended char pointers. `store` owns the characters
    // they point into, so it must outlive the spawn call and not change once `args` is filled.
    std::vector<std::string> store = argv;
    std::vector<char*> args;
    for (auto& a : store) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // The error comes back as the return value and not in errno, hence strerror(rc) below.
    const int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // Closes just the high copies made above, after success and failure alike; the descriptors in
    // `keepFds` still belong to the caller.
    for (int fd : high) ::close(fd);
    if (rc != 0) {
        if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

// waitpid with WNOHANG gives 0 while the child lives and its pid once it has ended, which also
// collects it. `reaped_` remembers that, because a collected pid must not be waited for again.
bool ChildProcess::running() {
    if (reaped_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

ChildProcess::~ChildProcess() {
    ::kill(-pid_, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Whatever of the group is left (a browser's helpers) goes too.
    ::kill(-pid_, SIGKILL);
    // The child was not collected within the five seconds, so SIGKILL has just ended it; this
    // blocking wait keeps it from staying behind as a zombie.
    if (!reaped_) ::waitpid(pid_, nullptr, 0);
}

// ------------------------------------------------------------------------------ LocalServer

std::unique_ptr<LocalServer> LocalServer::start(const std::filesystem::path& root,
                                                const std::vector<std::string>& mounts,
                                                const std::filesystem::path& workDir, std::string* error) {
    // The port is requested as 0, and the real number is read back from this file.
    const std::filesystem::path portFile = workDir / "port";
    std::vector<std::string> argv{"/usr/bin/python3", std::string(sourceDir()) + "/web/serve.py",
                                  "--root",           root.string(),
                                  "--port",           "0",
                                  "--max-seconds",    "1500",
                                  "--port-file",      portFile.string()};
    for (const std::string& m : mounts) {
        argv.push_back("--mount");
        argv.push_back(m);
    }
    auto server = std::unique_ptr<LocalServer>(new LocalServer());
    server->process_ = ChildProcess::start(argv, workDir / "server.log", {}, error);
    if (!server->process_) return nullptr;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        std::ifstream in(portFile);
        // A file that is missing or still empty makes the read fail, and the loop looks again 50
        // ms later.
        if (in >> server->port_ && server->port_ > 0) return server;
        // A server that has already exited will not write a port, so the rest of the 20 seconds is
        // not waited out and its log becomes the error text.
        if (!server->process_->running()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream log(workDir / "server.log");
    std::stringstream text;
    text << log.rdbuf();
    if (error) *error = "the local server did not start: " + text.str();
    return nullptr;
}

// Nothing is put between port and path, so `path` has to bring its own leading slash.
std::string LocalServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// ------------------------------------------------------------------------------ Browser

std::unique_ptr<Browser> Browser::launch(const std::string& chromium, const std::filesystem::path& workDir, int width,
                                         int height, std::string* error, const std::vector<std::string>& extraFlags) {
    // Index 0 is a pipe's read end and 1 its write end. Close-on-exec keeps the test's own ends
    // out of the browser; the two it needs are passed on by ChildProcess::start.
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) return nullptr;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return nullptr;
    }
    // The program must stay first and the start page last: the edits below work between begin() +
    // 1 and end() - 1.
    std::vector<std::string> argv{chromium,
                                  "--headless=new",
                                  "--remote-debugging-pipe",
                                  "--use-angle=swiftshader",
                                  "--enable-unsafe-swiftshader",
                                  "--ignore-gpu-blocklist",
                                  "--no-first-run",
                                  "--no-default-browser-check",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--disable-extensions",
                                  "--mute-audio",
                                  "--autoplay-policy=no-user-gesture-required",
                                  "--disable-background-timer-throttling",
                                  "--disable-renderer-backgrounding",
                                  "--disable-backgrounding-occluded-windows",
                                  "--password-store=basic",
                                  "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                                  "--user-data-dir=" + (workDir / "profile").string(),
                                  "about:blank"};
    // Chromium's sandbox refuses to run as root; only then is it turned off.
    if (::geteuid() == 0) argv.insert(argv.begin() + 1, "--no-sandbox");
    // A flag given again replaces the default one (Chromium may take the first it finds).
    for (const std::string& flag : extraFlags) {
        // The name is the part before '='. An extra "--window-size=800,600" gives "--window-size"
        // and so removes the default size; a flag without '=' is compared whole.
        const std::string name = flag.substr(0, flag.find('='));
        argv.erase(std::remove_if(argv.begin() + 1, argv.end() - 1,
                                  [&](const std::string& a) { return a.substr(0, a.find('=')) == name; }),
                   argv.end() - 1);
    }
    argv.insert(argv.end() - 1, extraFlags.begin(), extraFlags.end());
    auto browser = std::unique_ptr<Browser>(new Browser());
    // The debugging pipe has Chromium read commands from descriptor 3 and write answers to 4, so
    // the order of this list matters. The test's copies of both ends are closed right after: with
    // the write end still open here, a read would not see end of file when the browser dies.
    browser->process_ = ChildProcess::start(argv, workDir / "chromium.log", {toChild[0], fromChild[1]}, error);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    browser->toBrowser_ = toChild[1];
    browser->fromBrowser_ = fromChild[0];
    if (!browser->process_) return nullptr;

    // There is no session yet, so this goes to the browser itself. As the first command it also
    // waits for Chromium to come up, hence the longer limit.
    const auto target = browser->call("Target.createTarget", {{"url", "about:blank"}}, false, std::chrono::seconds(60));
    if (!target || !target->contains("targetId")) {
        if (error) *error = "headless Chromium did not open a page: " + browser->lastError_;
        return nullptr;
    }
    browser->target_ = (*target)["targetId"].get<std::string>();
    const auto session = browser->attach(browser->target_);
    if (!session) {
        if (error) *error = "cannot attach to the page: " + browser->lastError_;
        return nullptr;
    }
    // attach() has made this the current session too; the copy lets mainTab() lead back here after
    // switchTo().
    browser->mainSession_ = *session;
    browser->call("Emulation.setDeviceMetricsOverride",
                  {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}}, true,
                  std::chrono::seconds(30));
    return browser;
}

std::optional<std::string> Browser::attach(const std::string& target) {
    const auto attached =
        call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}}, false, std::chrono::seconds(30));
    if (!attached || !attached->contains("sessionId")) return std::nullopt;
    // Set before the loop, because page commands are addressed with `session_`. With "flatten" the
    // session's messages use the same pipe, marked by their sessionId.
    session_ = (*attached)["sessionId"].get<std::string>();
    for (const char* domain : {"Page.enable", "Runtime.enable"})
        if (!call(domain, Json::object(), true, std::chrono::seconds(30))) return std::nullopt;
    return session_;
}

std::optional<Browser::Tab> Browser::openTab(const std::string& url) {
    const std::string before = session_;
    // Opened blank and sent to `url` after attach() has enabled page events; loading it directly
    // could let the load event pass unseen.
    const auto tab = call("Target.createTarget", {{"url", "about:blank"}}, false, std::chrono::seconds(30));
    if (!tab || !tab->contains("targetId")) return std::nullopt;
    const std::string target = (*tab)["targetId"].get<std::string>();
    const auto session = attach(target);
    const bool loaded = session && navigate(url);
    // attach() and navigate() worked through `session_`, so the earlier session is put back
    // whether they succeeded or not. The caller reaches the new tab with switchTo().
    session_ = before;
    if (!loaded) return std::nullopt;
    return Tab{target, *session};
}

bool Browser::emulatePhone(int width, int height) {
    // 390 by 844 is portrait at angle 0, 844 by 390 landscape at 90; equal sides count as
    // landscape.
    const bool upright = height > width;
    const Json orientation{{"type", upright ? "portraitPrimary" : "landscapePrimary"}, {"angle", upright ? 0 : 90}};
    return call("Emulation.setDeviceMetricsOverride",
                {{"width", width},
                 {"height", height},
                 {"deviceScaleFactor", 1},
                 {"mobile", true},
                 {"screenOrientation", orientation}},
                true, std::chrono::seconds(30)) &&
           call("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}}, true,
                std::chrono::seconds(30));
}

bool Browser::tap(double x, double y) {
    const Json point{{"x", x}, {"y", y}};
    // The touch end carries an empty list, since it names the fingers still down. It is not sent
    // if the start failed.
    return call("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", Json::array({point})}}, true,
                std::chrono::seconds(30)) &&
           call("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", Json::array()}}, true,
                std::chrono::seconds(30));
}

Browser::~Browser() {
    if (toBrowser_ >= 0) {
        // Asked to close first, so the profile (and the page's stored data) is written out.
        Json close{{"id", nextId_++}, {"method", "Browser.close"}};
        writeAll(toBrowser_, close.dump() + std::string(1, '\0'));
        // A browser still running after this wait is stopped by the destructor of `process_`,
        // which runs once this body is done.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (process_ && process_->running() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::close(toBrowser_);
    }
    if (fromBrowser_ >= 0) ::close(fromBrowser_);
}

// One read may bring several messages or part of one, so `buffer_` keeps the rest between calls
// and is searched before the pipe is read. From "A\0B" the call returns A and leaves B until its
// zero byte arrives. A message already buffered is returned even when the deadline has passed.
bool Browser::receive(Json& message, Clock::time_point deadline) {
    while (true) {
        const size_t end = buffer_.find('\0');
        if (end != std::string::npos) {
            // Parsing without exceptions yields a discarded value for bad JSON; that text is still
            // removed from the buffer, and the caller gets false.
            message = Json::parse(buffer_.substr(0, end), nullptr, false);
            buffer_.erase(0, end + 1);
            return !message.is_discarded();
        }
        // Worked out anew each round, so interruptions and partial messages do not stretch the
        // deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fromBrowser_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char chunk[65536];
        const ssize_t n = ::read(fromBrowser_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

void Browser::noteEvent(const Json& message) {
    // Late answers to commands that timed out have no method; they match no branch and are
    // dropped.
    const std::string method = message.value("method", "");
    if (method == "Runtime.consoleAPICalled") {
        std::string line;
        for (const Json& arg : message["params"]["args"]) {
            if (!line.empty()) line += ' ';
            // Plain values carry "value", and strings are taken without their quotes; objects have
            // just a description. Logging "n" and 3 gives the line: n 3.
            line += arg.contains("value")
                        ? (arg["value"].is_string() ? arg["value"].get<std::string>() : arg["value"].dump())
                        : arg.value("description", "");
        }
        console_.push_back(line);
    } else if (method == "Runtime.exceptionThrown") {
        console_.push_back("exception: " + message["params"]["exceptionDetails"].dump());
    } else if (method == "Page.loadEventFired") {
        loaded_ = true;
    }
}

std::optional<Browser::Json> Browser::call(const std::string& method, Json params, bool onPage,
                                           std::chrono::milliseconds timeout) {
    const int id = nextId_++;
    Json command{{"id", id}, {"method", method}, {"params", std::move(params)}};
    // Without a sessionId the command addresses the browser as a whole, as the Target commands
    // need.
    if (onPage) command["sessionId"] = session_;
    // The zero byte ends the message. It is built with a count because the literal "\0" would
    // convert to an empty string.
    if (!writeAll(toBrowser_, command.dump() + std::string(1, '\0'))) {
        lastError_ = "the browser's pipe is closed";
        return std::nullopt;
    }
    const auto deadline = Clock::now() + timeout;
    Json message;
    while (receive(message, deadline)) {
        // Other messages go to noteEvent(), so console lines and load events arriving during a
        // command are kept.
        if (message.contains("id") && message["id"] == id) {
            if (message.contains("error")) {
                lastError_ = method + ": " + message["error"].dump();
                return std::nullopt;
            }
            return message["result"];
        }
        noteEvent(message);
    }
    lastError_ = method + ": no answer in time";
    return std::nullopt;
}

bool Browser::navigate(const std::string& url, std::chrono::seconds timeout) {
    // Cleared before the command, as the load event may come while call() still waits for the
    // answer; the loop below then has nothing left to wait for.
    loaded_ = false;
    if (!call("Page.navigate", {{"url", url}}, true, timeout)) return false;
    const auto deadline = Clock::now() + timeout;
    Json message;
    while (!loaded_ && receive(message, deadline)) noteEvent(message);
    if (!loaded_) lastError_ = "the page did not load in time";
    return loaded_;
}

std::optional<Browser::Json> Browser::evaluate(const std::string& expression, std::chrono::seconds timeout) {
    const auto result =
        call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}}, true,
             timeout);
    if (!result) return std::nullopt;
    // An exception in the page still comes as a successful answer, so call() does not report it.
    if (result->contains("exceptionDetails")) {
        lastError_ = (*result)["exceptionDetails"].dump();
        return std::nullopt;
    }
    const Json& value = (*result)["result"];
    // An undefined result has no "value" and becomes JSON null, which callers can tell from the
    // empty optional of a failure.
    return value.contains("value") ? value["value"] : Json();
}

bool Browser::waitUntil(const std::string& expression, std::chrono::seconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // Boolean() lets any truthy value count. It is applied before promises are awaited, so a
        // promise would count as true at once. A failed evaluation just means another try.
        const auto value = evaluate("Boolean(" + expression + ")");
        if (value && value->is_boolean() && value->get<bool>()) return true;
        // Events that came meanwhile (console lines) are read during the wait.
        Json message;
        while (receive(message, Clock::now() + std::chrono::milliseconds(100))) noteEvent(message);
    }
    lastError_ = "still not true after the wait: " + expression;
    return false;
}

// The new tab is not attached to, so `session_` is unchanged and commands still reach the page it
// hides.
std::optional<std::string> Browser::openOtherTab() {
    const auto tab = call("Target.createTarget", {{"url", "about:blank"}}, false, std::chrono::seconds(30));
    if (!tab || !tab->contains("targetId")) return std::nullopt;
    return (*tab)["targetId"].get<std::string>();
}

bool Browser::closeOtherTab(const std::string& id) {
    return call("Target.closeTarget", {{"targetId", id}}, false, std::chrono::seconds(30)) &&
           call("Target.activateTarget", {{"targetId", target_}}, false, std::chrono::seconds(30));
}

std::optional<std::string> Browser::screenshot() {
    const auto shot = call("Page.captureScreenshot", {{"format", "png"}}, true, std::chrono::seconds(60));
    if (!shot || !shot->contains("data")) return std::nullopt;
    return decodeBase64((*shot)["data"].get<std::string>());
}

std::string Browser::consoleText() const {
    std::string out;
    for (const std::string& line : console_) out += line + "\n";
    return out;
}

std::string findChromium() {
    // A variable that is set but empty is ignored; a path given there is returned without checking
    // that it exists.
    if (const char* forced = std::getenv("JC_CHROMIUM"); forced && *forced) return forced;
    for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (std::filesystem::exists(candidate)) return candidate;
    return {};
}

// Each character adds 6 bits and each full 8 go out as a byte. For "TWFu", T (19) and W (22) make
// 12 bits, 1238; shifted right by 4 that is 77, 'M', and 4 bits wait for the next character.
std::optional<std::string> decodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        // Padding ends the text and leftover bits are dropped: "TQ==" gives 'M' and discards 4
        // bits.
        if (c == '=') break;
        const int v = value(c);
        // Line breaks and spaces are refused as well, and the bytes decoded so far are given up.
        if (v < 0) return std::nullopt;
        // Bits already written are not cleared; they move up and out of the unsigned value, and
        // the 0xFF mask hides them.
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

}  // namespace jc::test
