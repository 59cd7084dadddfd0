// The browser build (build-web/dist) in headless Chromium, served from 127.0.0.1: a replay plays
// the start-up chain into delivery level 1, answers the call and drives, with screenshots taken
// by the game; then the autoplayer delivers level 1; then the page is loaded afresh and the coins
// are still in its saved progress. The screenshots stay in build/screenshots for people to look at.
#include "support/browser.hpp"
#include "support/clone_paths.hpp"
#include "support/picture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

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

// Whether the page's status card, and the message in it, are on screen for a player to read:
// shown, of some size, and light words on a dark card.
constexpr const char* kStatusReadable =
    "(() => { const m = document.getElementById('message'); const s = document.getElementById('status');"
    " const r = m.getBoundingClientRect(); const bg = getComputedStyle(s).backgroundColor;"
    " return m.checkVisibility({checkOpacity: true, checkVisibilityCSS: true}) && r.width > 40 && r.height > 10"
    " && (() => { const c = bg.match(/[0-9.]+/g).map(Number);"
    " return c[0] < 60 && c[1] < 60 && c[2] < 80 && (c.length < 4 || c[3] > 0.8); })(); })()";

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

// The browser build's folder: build-web/dist, or the one getenv("JC_WEB_DIST") names.
fs::path webDist() {
    const char* dist = std::getenv("JC_WEB_DIST");
    return dist && *dist ? fs::path(dist) : fs::path(webDistDir());
}

// A plain build tree has no browser build: the test says it is skipped and why. ./test builds
// the browser version first and sets JC_REQUIRE_BROWSER=1, which makes a missing one a failure.
bool browserRequired() {
    const char* required = std::getenv("JC_REQUIRE_BROWSER");
    return required && std::string(required) == "1";
}

// Why the browser tests cannot run here; empty when they can.
std::string whyNoBrowser(const fs::path& dist, const std::string& chromium) {
    if (!fs::exists(dist / "index.html") || !fs::exists(dist / "jinglecart.wasm"))
        return "no browser build in " + dist.string() + ": build it with scripts/build web (./test does)";
    if (chromium.empty()) return "no Chromium here: scripts/setup --web installs it";
    return {};
}

// Without the browser build or Chromium a test says it is skipped and why; ./test sets
// JC_REQUIRE_BROWSER=1, which makes that a failure.
#define SKIP_WITHOUT_BROWSER(dist, chromium)                                          \
    if (const std::string missing = whyNoBrowser(dist, chromium); !missing.empty()) { \
        if (browserRequired()) FAIL() << missing << " (JC_REQUIRE_BROWSER=1)";        \
        GTEST_SKIP() << missing;                                                      \
    }

TEST(BrowserGame, PlaysLevelOneInHeadlessChromiumAndKeepsTheCoinsOverAReload) {
    const fs::path dist = webDist();
    const std::string chromium = findChromium();
    SKIP_WITHOUT_BROWSER(dist, chromium);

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
    const fs::path shots = fs::path(buildDir()) / "screenshots";

    // 0. A bad setting in the address stops the game with the reason on the page, and the
    // reason stays there after the loader is done.
    ASSERT_TRUE(browser->navigate(server->url("/index.html?seed=many")));
    ASSERT_TRUE(browser->waitUntil("window.jcExitCode !== undefined", 120s)) << browser->consoleText();
    EXPECT_EQ(browser->evaluate("window.jcExitCode").value_or(0), 2);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(browser->evaluate("document.getElementById('message').textContent").value_or(""),
              "jinglecart: --seed takes a non-negative whole number, not 'many'");
    EXPECT_TRUE(browser->evaluate(kStatusReadable).value_or(false)) << "the reason is not on screen";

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
    // The build comes compressed (the data least: most of it is the font), and a visit that has
    // it already gets 304s and no bodies.
    for (const char* file : {"/jinglecart.wasm", "/jinglecart.data", "/jinglecart.js", "/index.html"}) {
        SCOPED_TRACE(file);
        const std::string url = nlohmann::json(server->url(file)).dump();
        const auto sizes =
            browser->evaluate("fetch(" + url +
                              ", {cache: 'no-store'}).then((r) => r.arrayBuffer().then(() => { "
                              "const e = performance.getEntriesByName(" +
                              url +
                              ").pop(); "
                              "return [e.encodedBodySize, e.decodedBodySize, r.headers.get('etag') || '']; }))");
        ASSERT_TRUE(sizes && sizes->is_array()) << browser->lastError();
        EXPECT_LT((*sizes)[0].get<double>(), 0.85 * (*sizes)[1].get<double>()) << sizes->dump();
        const std::string etag = (*sizes)[2].get<std::string>();
        ASSERT_FALSE(etag.empty());
        EXPECT_EQ(browser
                      ->evaluate("fetch(" + url + ", {cache: 'no-store', headers: {'If-None-Match': " +
                                 nlohmann::json(etag).dump() + "}}).then((r) => r.status)")
                      .value_or(0),
                  304);
    }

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
              nlohmann::json({"https://play.google.com/store/apps/developer?id=Jingle+Cart+Team", "_blank",
                              "noopener,noreferrer"}));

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
    // The delivery's records, and its run kept as level 1's ghost in the same store.
    EXPECT_NE(saved->find("Stars1_1="), std::string::npos) << *saved;
    const auto ghost = readGameFile(*browser, "/persist/jinglecart/ghost-1-01.txt");
    ASSERT_TRUE(ghost) << browser->lastError();
    EXPECT_EQ(ghost->rfind("jinglecart-ghost 1\n", 0), 0u) << *ghost;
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

// A phone's browser: touch only, sound allowed only after a gesture, landscape 844×390 with a
// turn to portrait and back; the address's settings, the sound on the first tap, the lost
// picture and a second tab, in one page of the game (and a second tab of it).
TEST(BrowserGame, OnAPhoneTouchStartsTheSoundPortraitAsksToTurnALostPictureComesBackAndASecondTabDoesNotSave) {
    const fs::path dist = webDist();
    const std::string chromium = findChromium();
    SKIP_WITHOUT_BROWSER(dist, chromium);
    TempFolder dir;
    std::string error;
    auto server = LocalServer::start(dist, {}, dir.path(), &error);
    ASSERT_TRUE(server) << error;
    auto browser = Browser::launch(chromium, dir.path(), 844, 390, &error,
                                   {"--autoplay-policy=document-user-activation-required"});
    ASSERT_TRUE(browser) << error;
    ASSERT_TRUE(browser->emulatePhone(844, 390)) << browser->lastError();
    const fs::path shots = fs::path(buildDir()) / "screenshots";

    // 1. Settings the game does not know, or an on/off one with another value, stop the page with
    // the reason on screen, by name.
    const std::pair<const char*, const char*> refused[] = {
        {"?regoin=CN", "\u201cregoin\u201d is not a setting"},
        {"?region=CN&demo=maybe", "\u201cdemo\u201d is on (1) or off (0), not \u201cmaybe\u201d"},
    };
    for (const auto& [query, reason] : refused) {
        SCOPED_TRACE(query);
        ASSERT_TRUE(browser->navigate(server->url(std::string("/index.html") + query)));
        std::this_thread::sleep_for(1s);
        const std::string said = browser->evaluate("document.getElementById('message').textContent").value_or("");
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        EXPECT_TRUE(browser->evaluate(kStatusReadable).value_or(false));
        EXPECT_FALSE(browser->evaluate("window.Module.calledRun === true || Module.jcFrames > 0").value_or(true));
    }
    if (const auto page = browser->screenshot()) keep(*page, shots / "browser_phone_bad_setting.png");

    // 2. The game on the phone; demo=0 leaves the developer panel off, and the quality goes to
    // the game as it is named (auto, as the game has it anyway).
    const std::string game = "/index.html?seed=5&demo=0&no-fill=1&quality=auto";
    ASSERT_TRUE(browser->navigate(server->url(game)));
    ASSERT_TRUE(browser->waitUntil("Module.jcFrames > 90", 300s)) << browser->consoleText();
    EXPECT_EQ(browser->evaluate("Module.arguments").value_or(nlohmann::json()),
              nlohmann::json({"--seed", "5", "--no-fill", "--quality", "auto"}));
    EXPECT_FALSE(browser->evaluate(kStatusReadable).value_or(true)) << "the status card is still over the game";

    // 3. Sound waits for a gesture; the end of the first tap is one.
    ASSERT_TRUE(browser->waitUntil("Module.SDL2 && Module.SDL2.audioContext", 60s)) << browser->consoleText();
    EXPECT_EQ(browser->evaluate("Module.SDL2.audioContext.state").value_or(""), "suspended");
    ASSERT_TRUE(browser->tap(422, 30)) << browser->lastError();
    EXPECT_TRUE(browser->waitUntil("Module.SDL2.audioContext.state === 'running'", 10s));

    // 4. Upright, the phone is asked to turn; sideways again, the game is back.
    const char* turnShown =
        "document.getElementById('turn').checkVisibility() && document.getElementById('turnText').textContent === "
        "'Turn your phone sideways to play'";
    ASSERT_TRUE(browser->emulatePhone(390, 844));
    EXPECT_TRUE(browser->waitUntil(turnShown, 10s));
    if (const auto page = browser->screenshot()) keep(*page, shots / "browser_phone_portrait.png");
    ASSERT_TRUE(browser->emulatePhone(844, 390));
    EXPECT_TRUE(browser->waitUntil("!document.getElementById('turn').checkVisibility()", 10s));

    // 5. The picture is lost: a message a player can read, and no frames; it comes back and the
    // game draws again.
    ASSERT_TRUE(browser
                    ->evaluate("(Module.jcLose = Module.canvas.getContext('webgl2').getExtension("
                               "'WEBGL_lose_context'), Module.jcLose.loseContext(), true)")
                    .value_or(false))
        << browser->lastError();
    EXPECT_TRUE(browser->waitUntil(kStatusReadable, 10s));
    const int lostAt = browser->evaluate("Module.jcFrames").value_or(0);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(browser->evaluate("Module.jcFrames").value_or(0), lostAt) << "frames ran without a picture";
    if (const auto page = browser->screenshot()) keep(*page, shots / "browser_phone_picture_lost.png");
    ASSERT_TRUE(browser->evaluate("(Module.jcLose.restoreContext(), true)").value_or(false));
    EXPECT_TRUE(browser->waitUntil("Module.jcFrames > " + std::to_string(lostAt + 30), 60s));
    EXPECT_FALSE(browser->evaluate(kStatusReadable).value_or(true));
    EXPECT_NE(browser->consoleText().find("the GL context was lost"), std::string::npos);
    std::this_thread::sleep_for(1s);
    const auto back = browser->screenshot();
    ASSERT_TRUE(back);
    keep(*back, shots / "browser_phone_picture_back.png");
    // The game's picture again (the menu, or an interstitial the host showed meanwhile: dark,
    // with its words), not a blank canvas.
    EXPECT_GT(Picture::decode(*back).spread(), 8.0f);

    // 6. A second tab of the game plays without saving, and says so; the first keeps saving.
    const auto second = browser->openTab(server->url(game));
    ASSERT_TRUE(second) << browser->lastError();
    browser->switchTo(*second);
    ASSERT_TRUE(browser->waitUntil("Module.jcFrames > 60", 300s)) << browser->consoleText();
    EXPECT_TRUE(browser->evaluate("document.getElementById('notice').checkVisibility()").value_or(false));
    EXPECT_EQ(browser->evaluate("document.getElementById('notice').textContent").value_or(""),
              "Jingle Cart is open in another tab: this one plays, but does not save.");
    EXPECT_NE(browser->consoleText().find("this one plays on without saving"), std::string::npos);
    browser->evaluate("Module._jc_page_hidden()");
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(browser->evaluate("Module.jcSyncCount || 0").value_or(-1), 0) << "the second tab wrote the storage";
    browser->switchTo(browser->mainTab());
    const int syncs = browser->evaluate("Module.jcSyncCount || 0").value_or(0);
    browser->evaluate("Module._jc_page_hidden()");
    EXPECT_TRUE(browser->waitUntil("Module.jcSyncCount > " + std::to_string(syncs), 30s));
}

}  // namespace
}  // namespace jc::test
