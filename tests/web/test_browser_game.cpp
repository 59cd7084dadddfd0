// The browser build (build-web/dist) in headless Chromium, served from 127.0.0.1: a replay plays
// the start-up chain into delivery level 1, answers the call and drives, with screenshots taken
// by the game; the autoplayer delivers level 1 and a fresh visit still has the coins; a hidden
// page pauses and stores the progress; EXIT and YES thank the player; and a phone's browser.
// The screenshots stay in build/screenshots for people to look at.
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

// Each behaviour loads the page in a browser of its own (a fresh profile, so the stored progress
// starts empty), so that the tests can run side by side. Without the browser build or Chromium a
// test says it is skipped and why; ./test sets JC_REQUIRE_BROWSER=1, which makes that a failure.
class BrowserGame : public ::testing::Test {
protected:
    // The size of the page where what is checked is not about the desktop's 1280×720 layout: a
    // quarter of the pixels for the software WebGL to fill.
    static constexpr int kSmallWidth = 640;
    static constexpr int kSmallHeight = 360;

    void SetUp() override {
        dist_ = webDist();
        chromium_ = findChromium();
        if (const std::string missing = whyNoBrowser(dist_, chromium_); !missing.empty()) {
            if (browserRequired()) FAIL() << missing << " (JC_REQUIRE_BROWSER=1)";
            GTEST_SKIP() << missing;
        }
    }

    // A replay the page can fetch from /test/NAME.
    void addReplay(const std::string& name, const std::string& text) {
        fs::create_directories(dir_ / "replays");
        std::ofstream(dir_ / "replays" / name, std::ios::binary) << text;
    }

    // Serves the build (and the replays added so far at /test) to Chromium at this size.
    void open(int width, int height, const std::vector<std::string>& flags = {}) {
        std::vector<std::string> mounts;
        if (fs::exists(dir_ / "replays")) mounts.push_back("/test=" + (dir_ / "replays").string());
        std::string error;
        server_ = LocalServer::start(dist_, mounts, dir_.path(), &error);
        ASSERT_TRUE(server_) << error;
        browser_ = Browser::launch(chromium_, dir_.path(), width, height, &error, flags);
        ASSERT_TRUE(browser_) << error;
    }

    // The same, held as a phone in landscape: touch only, sound only after a gesture.
    void openPhone() {
        ASSERT_NO_FATAL_FAILURE(open(844, 390, {"--autoplay-policy=document-user-activation-required"}));
        ASSERT_TRUE(browser_->emulatePhone(844, 390)) << browser_->lastError();
    }

    std::string url(const std::string& path) const { return server_->url(path); }

    static fs::path shots() { return fs::path(buildDir()) / "screenshots"; }

    // The settings of the desktop runs: Chinese, no ads, a fixed seed and frame time.
    static constexpr const char* kGame = "/index.html?region=CN&ad-mode=0&seed=5&fixed-dt=0.02";
    // Of a run that reads only its screenshots, its last picture, its log and its save, every
    // 100th frame is drawn (and the frames of the screenshots and the last): the game plays every
    // frame the same, and the software WebGL fills a hundredth of the pictures.
    static constexpr const char* kDrawFewer = "&draw-every=100";

    TempFolder dir_;
    fs::path dist_;
    std::string chromium_;
    std::unique_ptr<LocalServer> server_;
    std::unique_ptr<Browser> browser_;
};

// A bad setting in the address stops the game with the reason on the page, and the reason stays
// there after the loader is done.
TEST_F(BrowserGame, ABadValueInTheAddressStopsTheGameWithTheReasonOnThePage) {
    ASSERT_NO_FATAL_FAILURE(open(kSmallWidth, kSmallHeight));
    Browser& browser = *browser_;
    ASSERT_TRUE(browser.navigate(url("/index.html?seed=many")));
    ASSERT_TRUE(browser.waitUntil("window.jcExitCode !== undefined", 120s)) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("window.jcExitCode").value_or(0), 2);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(browser.evaluate("document.getElementById('message').textContent").value_or(""),
              "jinglecart: --seed takes a non-negative whole number, not 'many'");
    EXPECT_TRUE(browser.evaluate(kStatusReadable).value_or(false)) << "the reason is not on screen";
}

// The server gives out the build and the mounted folder, and nothing beside them; the build comes
// compressed (the data least: most of it is the font), and a visit that has it already gets 304s
// and no bodies.
TEST_F(BrowserGame, TheServerGivesOutTheBuildCompressedAndNothingBesideIt) {
    addReplay("level1.replay", levelOneReplay("/shots/call_panel.png", "/shots/driving.png"));
    fs::create_symlink("/etc/hostname", dir_ / "replays" / "planted");
    ASSERT_NO_FATAL_FAILURE(open(kSmallWidth, kSmallHeight));
    Browser& browser = *browser_;
    // A page of the site that does not start the game: the requests are the test's own.
    ASSERT_TRUE(browser.navigate(url("/index.html?regoin=CN")));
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
        EXPECT_EQ(browser.evaluate("fetch(" + nlohmann::json(path).dump() + ").then((r) => r.status)").value_or(0),
                  status)
            << path;
    for (const char* file : {"/jinglecart.wasm", "/jinglecart.data", "/jinglecart.js", "/index.html"}) {
        SCOPED_TRACE(file);
        const std::string address = nlohmann::json(url(file)).dump();
        const auto sizes =
            browser.evaluate("fetch(" + address +
                             ", {cache: 'no-store'}).then((r) => r.arrayBuffer().then(() => { "
                             "const e = performance.getEntriesByName(" +
                             address +
                             ").pop(); "
                             "return [e.encodedBodySize, e.decodedBodySize, r.headers.get('etag') || '']; }))");
        ASSERT_TRUE(sizes && sizes->is_array()) << browser.lastError();
        EXPECT_LT((*sizes)[0].get<double>(), 0.85 * (*sizes)[1].get<double>()) << sizes->dump();
        const std::string etag = (*sizes)[2].get<std::string>();
        ASSERT_FALSE(etag.empty());
        EXPECT_EQ(browser
                      .evaluate("fetch(" + address + ", {cache: 'no-store', headers: {'If-None-Match': " +
                                nlohmann::json(etag).dump() + "}}).then((r) => r.status)")
                      .value_or(0),
                  304);
    }
}

// The level 1 replay plays the start-up chain into the level, answers the call and drives, as on
// the desktop, at the desktop's 1280×720, with the game's own screenshots checked as there.
TEST_F(BrowserGame, TheLevelOneReplayAnswersTheCallAndDrivesAsOnTheDesktop) {
    addReplay("level1.replay", levelOneReplay("/shots/call_panel.png", "/shots/driving.png"));
    ASSERT_NO_FATAL_FAILURE(open(1280, 720));
    Browser& browser = *browser_;
    ASSERT_NO_FATAL_FAILURE(
        play(browser, url(std::string(kGame) + kDrawFewer + "&frames=830&replay=/test/level1.replay")));
    const std::string log = browser.consoleText();
    EXPECT_NE(log.find("video: WebKit WebGL"), std::string::npos) << log;
    EXPECT_NE(log.find("scene 'Scene_1' loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("script error"), std::string::npos) << log;
    EXPECT_EQ(log.find("replay:"), std::string::npos) << log;
    EXPECT_EQ(log.find("labels will not show"), std::string::npos) << log;

    const auto callBytes = readGameFile(browser, "/shots/call_panel.png");
    const auto driveBytes = readGameFile(browser, "/shots/driving.png");
    ASSERT_TRUE(callBytes && driveBytes) << browser.lastError();
    keep(*callBytes, shots() / "browser_call_panel.png");
    keep(*driveBytes, shots() / "browser_driving.png");
    expectCallPanelThenDriving(Picture::decode(*callBytes), Picture::decode(*driveBytes));
    // What the page itself shows is the game's picture, not an empty page.
    const auto page = browser.screenshot();
    ASSERT_TRUE(page);
    keep(*page, shots() / "browser_page.png");
    EXPECT_GT(Picture::decode(*page).spread(), 20.0f);
    // The game's context has what it draws with and no more (four samples a pixel would be four
    // times the software GPU's work; alpha would blend the picture over the page), and the canvas
    // holds as many pixels as it shows.
    const auto context = browser.evaluate(
        "(() => { const c = Module.canvas, a = c.getContext('webgl2').getContextAttributes(); "
        "return {antialias: a.antialias, alpha: a.alpha, stencil: a.stencil, depth: a.depth, "
        "preserveDrawingBuffer: a.preserveDrawingBuffer, "
        "size: [c.width, c.height, Math.round(c.clientWidth * devicePixelRatio), "
        "Math.round(c.clientHeight * devicePixelRatio)]}; })()");
    ASSERT_TRUE(context && context->is_object()) << browser.lastError();
    EXPECT_EQ((*context)["antialias"], false);
    EXPECT_EQ((*context)["alpha"], false);
    EXPECT_EQ((*context)["stencil"], false);
    EXPECT_EQ((*context)["depth"], true);
    EXPECT_EQ((*context)["preserveDrawingBuffer"], false);
    EXPECT_EQ((*context)["size"], nlohmann::json({1280, 720, 1280, 720}));
}

// Another tab hides the page while the cart drives: the level pauses and the data folder is
// copied to the browser's storage at once; the pause card's "more games" asks the host, whose
// page goes to a new tab that cannot reach back.
TEST_F(BrowserGame, AnotherTabHidesThePageTheLevelPausesAndTheProgressIsStoredAtOnce) {
    // The pause card's Resume takes only a paused level.
    addReplay("hidden.replay",
              "60 press Canvas/MenuPanel/Play\n"
              "70 press Canvas/CartSelectionPanel/SelectBtn\n"
              "80 press Canvas/ModeSelection/Mode1\n"
              "90 press Canvas/LevelSelectionPanel/Levels/Level1\n"
              "520 press Canvas/CallPanel/Card/Answer\n"
              "525 press Canvas/GamePlayPanel/Race\n"
              "900 screenshot /shots/paused.png\n"
              "902 press Canvas/PausePannel/Card/MoreGames\n"
              "905 press Canvas/PausePannel/Card/Resume\n");
    ASSERT_NO_FATAL_FAILURE(open(kSmallWidth, kSmallHeight));
    Browser& browser = *browser_;
    ASSERT_TRUE(browser.navigate(url(std::string(kGame) + kDrawFewer + "&frames=920&replay=/test/hidden.replay")));
    // From the first page frame that ends past frame 600 the page's frames wait while the other
    // tab opens, so that it hides the page well before frame 900 however quickly the frames go;
    // the hide comes between two frames, as it would. (The page counts its frames into
    // Module.jcFrames at the end of each; the game has not started when the page has loaded.)
    ASSERT_TRUE(browser
                    .evaluate("(() => { let frames = Module.jcFrames; Object.defineProperty(Module, 'jcFrames', {"
                              " configurable: true, get: () => frames, set: (n) => { frames = n;"
                              " if (n >= 600 && !Module.jcHeld) { Module.jcHeld = true; Module.pauseMainLoop(); } } });"
                              " return frames === undefined || frames < 600; })()")
                    .value_or(false))
        << browser.lastError();
    ASSERT_TRUE(browser.waitUntil("Module.jcHeld === true", 600s)) << browser.consoleText();
    const int syncs = browser.evaluate("Module.jcSyncCount || 0").value_or(0);
    // The page's window.open is watched, not followed: this machine has no way out.
    browser.evaluate("window.open = (url, target, features) => { window.jcOpened = [url, target, features]; }");
    const auto tab = browser.openOtherTab();
    ASSERT_TRUE(tab) << browser.lastError();
    EXPECT_TRUE(browser.waitUntil(
        "document.visibilityState === 'hidden' && Module.jcSyncCount > " + std::to_string(syncs), 30s))
        << browser.consoleText();
    ASSERT_LT(browser.evaluate("Module.jcFrames").value_or(900), 900) << "the page was hidden too late to tell";
    ASSERT_TRUE(browser.closeOtherTab(*tab)) << browser.lastError();
    ASSERT_TRUE(browser.evaluate("(Module.resumeMainLoop(), true)").value_or(false)) << browser.lastError();
    ASSERT_NO_FATAL_FAILURE(play(browser, ""));
    if (const auto paused = readGameFile(browser, "/shots/paused.png")) keep(*paused, shots() / "browser_paused.png");
    EXPECT_EQ(browser.consoleText().find("replay:"), std::string::npos) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("window.jcOpened").value_or(nlohmann::json()),
              nlohmann::json({"https://play.google.com/store/apps/developer?id=Jingle+Cart+Team", "_blank",
                              "noopener,noreferrer"}));
}

// The autoplayer delivers level 1 and earns coins; a fresh visit finds them, the delivery's
// records and its run kept as level 1's ghost in the browser's storage.
TEST_F(BrowserGame, TheAutoplayerDeliversLevelOneAndAFreshVisitStillHasTheCoins) {
    ASSERT_NO_FATAL_FAILURE(open(kSmallWidth, kSmallHeight));
    Browser& browser = *browser_;
    // Level 1 is delivered about 1,480 frames in and the complete card comes up; the frames end
    // before the autoplayer's level 2 loads (about frame 1,630).
    ASSERT_NO_FATAL_FAILURE(play(browser, url(std::string(kGame) + kDrawFewer + "&frames=1600&autoplay")));
    const std::string played = browser.consoleText();
    std::smatch coins;
    ASSERT_TRUE(
        std::regex_search(played, coins, std::regex("level 1 completed after [0-9.]+ s of driving; coins ([0-9]+)")))
        << played;
    ASSERT_GT(std::stoi(coins[1]), 0);

    ASSERT_NO_FATAL_FAILURE(play(browser, url(std::string(kGame) + kDrawFewer + "&frames=90")));
    const auto saved = readGameFile(browser, "/persist/jinglecart/save.txt");
    ASSERT_TRUE(saved) << browser.lastError();
    EXPECT_NE(saved->find("TotalSP=" + coins[1].str() + "\n"), std::string::npos) << *saved;
    EXPECT_NE(saved->find("Levels=1\n"), std::string::npos) << *saved;
    EXPECT_NE(saved->find("Stars1_1="), std::string::npos) << *saved;
    const auto ghost = readGameFile(browser, "/persist/jinglecart/ghost-1-01.txt");
    ASSERT_TRUE(ghost) << browser.lastError();
    EXPECT_EQ(ghost->rfind("jinglecart-ghost 1\n", 0), 0u) << *ghost;
    EXPECT_EQ(browser.consoleText().find("moved"), std::string::npos) << browser.consoleText();
    if (const auto menu = browser.screenshot()) keep(*menu, shots() / "browser_menu_after_reload.png");
}

// EXIT, then YES, in the default build (the ad cap set in the address): the game saves and closes
// long before its frames are done, and the page thanks the player.
TEST_F(BrowserGame, ExitThenYesClosesTheGameAndThePageThanksThePlayer) {
    addReplay("exit.replay", "60 press Canvas/MenuPanel/Exit\n200 press Canvas/ExitPanel/Card/Yes\n");
    ASSERT_NO_FATAL_FAILURE(open(kSmallWidth, kSmallHeight));
    Browser& browser = *browser_;
    ASSERT_TRUE(browser.navigate(
        url(std::string("/index.html?seed=5&fixed-dt=0.02&ad-interval=90&frames=600&replay=/test/exit.replay") +
            kDrawFewer)));
    ASSERT_TRUE(browser.waitUntil("window.jcExitCode !== undefined || window.jcFailed !== undefined", 120s))
        << browser.consoleText();
    EXPECT_EQ(browser.evaluate("window.jcExitCode").value_or(-1), 0) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("window.jcThanked === true").value_or(false), true) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("document.getElementById('message').textContent").value_or(""), "Thanks for playing");
    EXPECT_EQ(browser.evaluate("getComputedStyle(document.getElementById('canvas')).display").value_or(""), "none");
    EXPECT_LT(browser.evaluate("Module.jcFrames").value_or(600), 600) << "closed by YES, not by the frame count";
    EXPECT_NE(browser.consoleText().find("host: interstitial declined, no fill: 87."), std::string::npos)
        << "the address's ad cap, 90 s: " << browser.consoleText();
    if (const auto bye = browser.screenshot()) keep(*bye, shots() / "browser_thanks.png");
}

// A phone's browser (touch only, sound allowed only after a gesture, landscape 844×390): settings
// the game does not know, or an on/off one with another value, stop the page with the reason on
// screen, by name, and the game does not start.
TEST_F(BrowserGame, OnAPhoneASettingTheGameDoesNotKnowStopsThePageByName) {
    ASSERT_NO_FATAL_FAILURE(openPhone());
    Browser& browser = *browser_;
    const std::pair<const char*, const char*> refused[] = {
        {"?regoin=CN", "\u201cregoin\u201d is not a setting"},
        {"?region=CN&demo=maybe", "\u201cdemo\u201d is on (1) or off (0), not \u201cmaybe\u201d"},
    };
    for (const auto& [query, reason] : refused) {
        SCOPED_TRACE(query);
        ASSERT_TRUE(browser.navigate(url(std::string("/index.html") + query)));
        std::this_thread::sleep_for(1s);
        const std::string said = browser.evaluate("document.getElementById('message').textContent").value_or("");
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        EXPECT_TRUE(browser.evaluate(kStatusReadable).value_or(false));
        EXPECT_FALSE(browser.evaluate("window.Module.calledRun === true || Module.jcFrames > 0").value_or(true));
    }
    if (const auto page = browser.screenshot()) keep(*page, shots() / "browser_phone_bad_setting.png");
}

// The settings of the phone runs: demo=0 leaves the developer panel off, and the quality goes to
// the game as it is named (auto, as the game has it anyway).
constexpr const char* kPhoneGame = "/index.html?seed=5&demo=0&no-fill=1&quality=auto";

// The game on a phone: the address's settings reach it, the sound starts at the end of the first
// tap, upright the phone is asked to turn and sideways again the game is back, and a lost picture
// stops the frames with a message until it comes back.
TEST_F(BrowserGame, OnAPhoneTouchStartsTheSoundPortraitAsksToTurnAndALostPictureComesBack) {
    ASSERT_NO_FATAL_FAILURE(openPhone());
    Browser& browser = *browser_;
    ASSERT_TRUE(browser.navigate(url(kPhoneGame)));
    ASSERT_TRUE(browser.waitUntil("Module.jcFrames > 90", 300s)) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("Module.arguments").value_or(nlohmann::json()),
              nlohmann::json({"--seed", "5", "--no-fill", "--quality", "auto"}));
    EXPECT_FALSE(browser.evaluate(kStatusReadable).value_or(true)) << "the status card is still over the game";

    // Sound waits for a gesture; the end of the first tap is one.
    ASSERT_TRUE(browser.waitUntil("Module.SDL2 && Module.SDL2.audioContext", 60s)) << browser.consoleText();
    EXPECT_EQ(browser.evaluate("Module.SDL2.audioContext.state").value_or(""), "suspended");
    ASSERT_TRUE(browser.tap(422, 30)) << browser.lastError();
    EXPECT_TRUE(browser.waitUntil("Module.SDL2.audioContext.state === 'running'", 10s));

    // Upright, the phone is asked to turn; sideways again, the game is back.
    const char* turnShown =
        "document.getElementById('turn').checkVisibility() && document.getElementById('turnText').textContent === "
        "'Turn your phone sideways to play'";
    ASSERT_TRUE(browser.emulatePhone(390, 844));
    EXPECT_TRUE(browser.waitUntil(turnShown, 10s));
    if (const auto page = browser.screenshot()) keep(*page, shots() / "browser_phone_portrait.png");
    ASSERT_TRUE(browser.emulatePhone(844, 390));
    EXPECT_TRUE(browser.waitUntil("!document.getElementById('turn').checkVisibility()", 10s));

    // The picture is lost: a message a player can read, and no frames; it comes back and the
    // game draws again.
    ASSERT_TRUE(browser
                    .evaluate("(Module.jcLose = Module.canvas.getContext('webgl2').getExtension("
                              "'WEBGL_lose_context'), Module.jcLose.loseContext(), true)")
                    .value_or(false))
        << browser.lastError();
    EXPECT_TRUE(browser.waitUntil(kStatusReadable, 10s));
    const int lostAt = browser.evaluate("Module.jcFrames").value_or(0);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(browser.evaluate("Module.jcFrames").value_or(0), lostAt) << "frames ran without a picture";
    if (const auto page = browser.screenshot()) keep(*page, shots() / "browser_phone_picture_lost.png");
    ASSERT_TRUE(browser.evaluate("(Module.jcLose.restoreContext(), true)").value_or(false));
    EXPECT_TRUE(browser.waitUntil("Module.jcFrames > " + std::to_string(lostAt + 30), 60s));
    EXPECT_FALSE(browser.evaluate(kStatusReadable).value_or(true));
    EXPECT_NE(browser.consoleText().find("the GL context was lost"), std::string::npos);
    std::this_thread::sleep_for(1s);
    const auto back = browser.screenshot();
    ASSERT_TRUE(back);
    keep(*back, shots() / "browser_phone_picture_back.png");
    // The game's picture again (the menu, or an interstitial the host showed meanwhile: dark,
    // with its words), not a blank canvas.
    EXPECT_GT(Picture::decode(*back).spread(), 8.0f);
}

// A second tab of the game on the phone plays without saving, and says so; the first keeps saving.
TEST_F(BrowserGame, OnAPhoneASecondTabOfTheGamePlaysWithoutSavingAndTheFirstKeepsSaving) {
    ASSERT_NO_FATAL_FAILURE(openPhone());
    Browser& browser = *browser_;
    ASSERT_TRUE(browser.navigate(url(kPhoneGame)));
    ASSERT_TRUE(browser.waitUntil("Module.jcFrames > 90", 300s)) << browser.consoleText();
    const auto second = browser.openTab(url(kPhoneGame));
    ASSERT_TRUE(second) << browser.lastError();
    browser.switchTo(*second);
    ASSERT_TRUE(browser.waitUntil("Module.jcFrames > 60", 300s)) << browser.consoleText();
    EXPECT_TRUE(browser.evaluate("document.getElementById('notice').checkVisibility()").value_or(false));
    EXPECT_EQ(browser.evaluate("document.getElementById('notice').textContent").value_or(""),
              "Jingle Cart is open in another tab: this one plays, but does not save.");
    EXPECT_NE(browser.consoleText().find("this one plays on without saving"), std::string::npos);
    browser.evaluate("Module._jc_page_hidden()");
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(browser.evaluate("Module.jcSyncCount || 0").value_or(-1), 0) << "the second tab wrote the storage";
    browser.switchTo(browser.mainTab());
    const int syncs = browser.evaluate("Module.jcSyncCount || 0").value_or(0);
    browser.evaluate("Module._jc_page_hidden()");
    EXPECT_TRUE(browser.waitUntil("Module.jcSyncCount > " + std::to_string(syncs), 30s));
}

}  // namespace
}  // namespace jc::test
