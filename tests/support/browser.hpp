#pragma once
// Headless Chromium driven over its DevTools pipe, and the small local server the browser build
// is served from, for the tests of the browser build. Both are children of the test, stopped and
// reaped when their objects go.
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jc::test {

// A program running beside the test in its own process group; the group is stopped (TERM, then
// KILL a few seconds later) when this goes. Its output goes to `log`.
class ChildProcess {
public:
    // `keepFds` are the test's descriptors the child gets as 3, 4, ...
    static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& argv, const std::filesystem::path& log,
                                               const std::vector<int>& keepFds, std::string* error);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    bool running();

private:
    explicit ChildProcess(int pid) : pid_(pid) {}
    int pid_;
    bool reaped_ = false;
};

// The browser build served on 127.0.0.1 by web/serve.py, which stops by itself after 25 minutes
// (longer than the browser test may take) even if the test is killed.
class LocalServer {
public:
    // `mounts` are "/PREFIX=FOLDER" entries served beside the root.
    static std::unique_ptr<LocalServer> start(const std::filesystem::path& root, const std::vector<std::string>& mounts,
                                              const std::filesystem::path& workDir, std::string* error);
    std::string url(const std::string& path) const;

private:
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

// One page in headless Chromium (software WebGL2), spoken to with DevTools commands.
class Browser {
public:
    using Json = nlohmann::json;
    // `chromium` is the program; its profile and log go into `workDir`, a fresh folder (the
    // profile holds the page's stored data, so a reload in the same Browser keeps it).
    // `extraFlags` go to Chromium as they are.
    static std::unique_ptr<Browser> launch(const std::string& chromium, const std::filesystem::path& workDir, int width,
                                           int height, std::string* error,
                                           const std::vector<std::string>& extraFlags = {});
    ~Browser();

    // Loads `url` in the page and waits for the load event; false on a timeout.
    bool navigate(const std::string& url, std::chrono::seconds timeout = std::chrono::seconds(60));
    // Runs `expression` in the page (promises are awaited) and returns its value; an exception
    // in the page or a timeout comes back as nothing, with the reason in lastError().
    std::optional<Json> evaluate(const std::string& expression,
                                 std::chrono::seconds timeout = std::chrono::seconds(30));
    // Evaluates `expression` every 100 ms until it is true; false when `timeout` passes first.
    bool waitUntil(const std::string& expression, std::chrono::seconds timeout);
    // Opens another tab in front of the page, which hides the page; its id.
    std::optional<std::string> openOtherTab();
    // Closes that tab and brings the page to the front again.
    bool closeOtherTab(const std::string& id);
    // Plays a phone of this size in CSS pixels (mobile viewport, held upright when taller than
    // wide) with a touch screen instead of the mouse.
    bool emulatePhone(int width, int height);
    // A finger's tap at a point of the page: touch start, then touch end.
    bool tap(double x, double y);

    // Another tab of the same browser, opened on `url` and spoken to after switchTo().
    struct Tab {
        std::string target;
        std::string session;
    };
    std::optional<Tab> openTab(const std::string& url);
    // Commands and evaluations go to `tab` from now on; mainTab() is the page's own.
    void switchTo(const Tab& tab) { session_ = tab.session; }
    Tab mainTab() const { return {target_, mainSession_}; }

    // A PNG of what the page shows now.
    std::optional<std::string> screenshot();
    // The page's console lines so far, oldest first.
    const std::vector<std::string>& console() const { return console_; }
    std::string consoleText() const;
    const std::string& lastError() const { return lastError_; }

private:
    Browser() = default;
    std::optional<Json> call(const std::string& method, Json params, bool onPage, std::chrono::milliseconds timeout);
    // Reads one message; false when none came in time or the pipe closed.
    bool receive(Json& message, std::chrono::steady_clock::time_point deadline);
    void noteEvent(const Json& message);

    std::unique_ptr<ChildProcess> process_;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    std::string buffer_;
    int nextId_ = 1;
    std::string session_;
    std::string mainSession_;
    std::string target_;
    // Attaches to a tab and turns on the page events the tests read; the session, or nothing.
    std::optional<std::string> attach(const std::string& target);
    bool loaded_ = false;
    std::vector<std::string> console_;
    std::string lastError_;
};

// Standard base64 to bytes; nothing for text that is not base64.
std::optional<std::string> decodeBase64(const std::string& text);
// The Chromium program: $JC_CHROMIUM, else Debian's; empty when there is none.
std::string findChromium();

}  // namespace jc::test
