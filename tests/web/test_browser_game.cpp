// The browser build (build-web/dist) in headless Chromium, served from 127.0.0.1: a replay plays
// the start-up chain into delivery level 1, answers the call and drives, with screenshots taken
// by the game; then the autoplayer delivers level 1; then the page is loaded afresh and the coins
// are still in its saved progress. The screenshots stay in build/screenshots for people to look at.
#include "support/browser.hpp"
#include "support/picture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The page's copy of a file of the game's in-memory file system, as bytes.
std::optional<std::string> readGameFile(Browser& browser, const std::string& path) {
    const auto encoded =
        browser.evaluate("(() => { const b = Module.FS.readFile(" + nlohmann::json(path).dump() +
                         "); let s = ''; for (let i = 0; i < b.length; i += 0x8000) "
                         "s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000)); return btoa(s); })()");
    if (!encoded || !encoded->is_string()) return std::nullopt;
    return decodeBase64(encoded->get<std::string>());
}

void keep(const std::string& bytes, const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs the page with these settings until the game stops by itself (its --frames are done)
// and its saved progress has reached the browser's storage.
// (An empty `url` waits for the page already open.)
void play(Browser& browser, const std::string& url) {
    if (!url.empty()) {
        ASSERT_TRUE(browser.navigate(url)) << browser.lastError();
    }
    ASSERT_TRUE(browser.waitUntil("window.jcExitCode !== undefined || window.jcFailed !== undefined", 600s))
        << browser.lastError() << "\n"
        << browser.consoleText();
    ASSERT_FALSE(browser.evaluate("window.jcFailed !== undefined").value_or(true)) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("window.jcExitCode").value_or(-1), 0) << browser.consoleText();
    ASSERT_TRUE(browser.waitUntil("!Module.jcSyncing && Module.jcSyncCount > 0", 30s)) << browser.consoleText();
}

// The browser build's folder: build-web/dist, or JC_WEB_DIST when set.
fs::path webDist() {
    const char* dist = std::getenv("JC_WEB_DIST");
    return dist && *dist ? fs::path(dist) : fs::path(JC_WEB_DIST);
}

// A plain build tree has no browser build: the test says it is skipped and why. ./test builds
// the browser version first and sets JC_REQUIRE_BROWSER=1, which makes a missing one a failure.
bool browserRequired() {
    const char* required = std::getenv("JC_REQUIRE_BROWSER");
    return required && std::string(required) == "1";
}

TEST(BrowserGame, PlaysLevelOneInHeadlessChromiumAndKeepsTheCoinsOverAReload) {
    const fs::path dist = webDist();
    const std::string chromium = findChromium();
    std::string missing;
    if (!fs::exists(dist / "index.html") || !fs::exists(dist / "jinglecart.wasm"))
        missing = "no browser build in " + dist.string() + ": build it with scripts/build web (./test does)";
    else if (chromium.empty())
        missing = "no Chromium here: scripts/setup --web installs it";
    if (!missing.empty()) {
        if (browserRequired()) FAIL() << missing << " (JC_REQUIRE_BROWSER=1)";
        GTEST_SKIP() << missing;
    }

    TempFolder dir;
    fs::create_directories(dir / "replays");
    {
        std::ofstream out(dir / "replays" / "level1.replay");
        out << levelOneReplay("/shots/call_panel.png", "/shots/driving.png");
        // Driving when the page is hidden; the pause card's Resume takes only a paused level.
        std::ofstream(dir / "replays" / "hidden.replay") << "60 press Canvas/MenuPanel/Play\n"
                                                         << "70 press Canvas/CartSelectionPanel/SelectBtn\n"
                                                         << "80 press Canvas/ModeSelection/Mode1\n"
                                                         << "90 press Canvas/LevelSelectionPanel/Levels/Level1\n"
                                                         << "520 press Canvas/CallPanel/Card/Answer\n"
                                                         << "525 press Canvas/GamePlayPanel/Race\n"
                                                         << "900 screenshot /shots/paused.png\n"
                                                         << "902 press Canvas/PausePannel/Card/MoreGames\n"
                                                         << "905 press Canvas/PausePannel/Card/Resume\n";
    }
    std::ofstream(dir / "replays" / "exit.replay") << "60 press Canvas/MenuPanel/Exit\n"
                                                   << "200 press Canvas/ExitPanel/Card/Yes\n";
    fs::create_symlink("/etc/hostname", dir / "replays" / "planted");
    std::string error;
    auto server = LocalServer::start(dist, {"/test=" + (dir / "replays").string()}, dir.path(), &error);
    ASSERT_TRUE(server) << error;
    auto browser = Browser::launch(chromium, dir.path(), 1280, 720, &error);
    ASSERT_TRUE(browser) << error;
    const std::string game = "/index.html?region=CN&ad-mode=0&seed=5&fixed-dt=0.02";
    const fs::path shots = fs::path(JC_BUILD_DIR) / "screenshots";

    // 0. A bad setting in the address stops the game with the reason on the page.
    ASSERT_TRUE(browser->navigate(server->url("/index.html?seed=many")));
    ASSERT_TRUE(browser->waitUntil("window.jcExitCode !== undefined", 120s)) << browser->consoleText();
    EXPECT_EQ(browser->evaluate("window.jcExitCode").value_or(0), 2);
    EXPECT_EQ(browser->evaluate("document.getElementById('message').textContent").value_or(""),
              "jinglecart: --seed takes a non-negative whole number, not 'many'");

    // 1. The replay, as on the desktop.
    play(*browser, server->url(game + "&frames=830&replay=/test/level1.replay"));
    const std::string log = browser->consoleText();
    EXPECT_NE(log.find("video: WebKit WebGL"), std::string::npos) << log;
    EXPECT_NE(log.find("scene 'Scene_1' loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("script error"), std::string::npos) << log;
    EXPECT_EQ(log.find("replay:"), std::string::npos) << log;
    EXPECT_EQ(log.find("labels will not show"), std::string::npos) << log;

    const auto callBytes = readGameFile(*browser, "/shots/call_panel.png");
    const auto driveBytes = readGameFile(*browser, "/shots/driving.png");
    ASSERT_TRUE(callBytes && driveBytes) << browser->lastError();
    keep(*callBytes, shots / "browser_call_panel.png");
    keep(*driveBytes, shots / "browser_driving.png");
    expectCallPanelThenDriving(Picture::decode(*callBytes), Picture::decode(*driveBytes));
    // What the page itself shows is the game's picture, not an empty page.
    const auto page = browser->screenshot();
    ASSERT_TRUE(page);
    keep(*page, shots / "browser_page.png");
    EXPECT_GT(Picture::decode(*page).spread(), 20.0f);

    // The server gives out the build and the mounted folder, and nothing beside them.
    const std::pair<const char*, int> requests[] = {
        {"/test/level1.replay", 200},
        {"/jinglecart.wasm", 200},
        {"/%2e%2e/README.md", 404},
        {"/..%2fREADME.md", 404},
        {"/test/planted", 404},
        {"/test/%2e%2e/%2e%2e/README.md", 404},
        {"/.hidden", 404},
        {"/third_party/", 404},
    };
    for (const auto& [path, status] : requests)
        EXPECT_EQ(browser->evaluate("fetch(" + nlohmann::json(path).dump() + ").then((r) => r.status)").value_or(0),
                  status)
            << path;

    // 2. Another tab hides the page while the cart drives: the level pauses and the data folder
    // is copied to the browser's storage at once.
    ASSERT_TRUE(browser->navigate(server->url(game + "&frames=920&replay=/test/hidden.replay")));
    ASSERT_TRUE(browser->waitUntil("Module.jcFrames >= 600", 600s)) << browser->consoleText();
    const int syncs = browser->evaluate("Module.jcSyncCount || 0").value_or(0);
    // The page's window.open is watched, not followed: this machine has no way out.
    browser->evaluate("window.open = (url, target, features) => { window.jcOpened = [url, target, features]; }");
    const auto tab = browser->openOtherTab();
    ASSERT_TRUE(tab) << browser->lastError();
    EXPECT_TRUE(browser->waitUntil(
        "document.visibilityState === 'hidden' && Module.jcSyncCount > " + std::to_string(syncs), 30s))
        << browser->consoleText();
    ASSERT_LT(browser->evaluate("Module.jcFrames").value_or(900), 900) << "the page was hidden too late to tell";
    ASSERT_TRUE(browser->closeOtherTab(*tab)) << browser->lastError();
    play(*browser, "");
    if (const auto paused = readGameFile(*browser, "/shots/paused.png")) keep(*paused, shots / "browser_paused.png");
    EXPECT_EQ(browser->consoleText().find("replay:"), std::string::npos) << browser->consoleText();
    // The pause card's "more games" asked the host, whose page went to a new tab that cannot
    // reach back.
    EXPECT_EQ(browser->evaluate("window.jcOpened").value_or(nlohmann::json()),
              nlohmann::json({"https://www.example.com/jinglecart/games", "_blank", "noopener,noreferrer"}));

    // 3. The autoplayer delivers level 1 and earns coins.
    play(*browser, server->url(game + "&frames=2600&autoplay"));
    const std::string played = browser->consoleText();
    std::smatch coins;
    ASSERT_TRUE(
        std::regex_search(played, coins, std::regex("level 1 completed after [0-9.]+ s of driving; coins ([0-9]+)")))
        << played;
    ASSERT_GT(std::stoi(coins[1]), 0);

    // 4. A fresh visit: the progress comes back from the browser's storage.
    play(*browser, server->url(game + "&frames=90"));
    const auto saved = readGameFile(*browser, "/persist/jinglecart/save.txt");
    ASSERT_TRUE(saved) << browser->lastError();
    EXPECT_NE(saved->find("TotalSP=" + coins[1].str() + "\n"), std::string::npos) << *saved;
    EXPECT_NE(saved->find("Levels=1\n"), std::string::npos) << *saved;
    EXPECT_EQ(browser->consoleText().find("moved"), std::string::npos) << browser->consoleText();
    if (const auto menu = browser->screenshot()) keep(*menu, shots / "browser_menu_after_reload.png");

    // 5. EXIT, then YES, in the default build (the ad cap set in the address): the game saves
    // and closes long before its frames are done, and the page thanks the player.
    ASSERT_TRUE(browser->navigate(
        server->url("/index.html?seed=5&fixed-dt=0.02&ad-interval=90&frames=600&replay=/test/exit.replay")));
    ASSERT_TRUE(browser->waitUntil("window.jcExitCode !== undefined || window.jcFailed !== undefined", 120s))
        << browser->consoleText();
    EXPECT_EQ(browser->evaluate("window.jcExitCode").value_or(-1), 0) << browser->consoleText();
    EXPECT_EQ(browser->evaluate("window.jcThanked === true").value_or(false), true) << browser->consoleText();
    EXPECT_EQ(browser->evaluate("document.getElementById('message').textContent").value_or(""), "Thanks for playing");
    EXPECT_EQ(browser->evaluate("getComputedStyle(document.getElementById('canvas')).display").value_or(""), "none");
    EXPECT_LT(browser->evaluate("Module.jcFrames").value_or(600), 600) << "closed by YES, not by the frame count";
    EXPECT_NE(browser->consoleText().find("host: interstitial declined, no fill: 87."), std::string::npos)
        << "the address's ad cap, 90 s: " << browser->consoleText();
    if (const auto bye = browser->screenshot()) keep(*bye, shots / "browser_thanks.png");
}

}  // namespace
}  // namespace jc::test
