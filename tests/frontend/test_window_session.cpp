#include "frontend/window_session.hpp"

#include "engine/driver/frame_driver.hpp"
#include "engine/engine.hpp"
#include "frontend/host/host_overlay.hpp"
#include "frontend/offscreen_gl.hpp"
#include "platform/input/input_controls.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace jc {
namespace {

namespace fs = std::filesystem;

// A small level-like scene: ground, a few boxes, a sun, a camera and a canvas with a caption,
// a button and a held pedal.
struct TestScene {
    int clicks = 0;
    int pedalDowns = 0;

    void build(Scene& s) {
        auto& camera = s.create("Main Camera");
        camera.transform().localPosition = {0, 4, -12};
        camera.transform().lookAt({0, 1, 0});
        camera.addComponent<Camera>().background = Color::rgb(120, 170, 230);
        auto& sun = s.create("Sun");
        sun.addComponent<Environment>();
        auto ground = std::make_shared<Material>();
        ground->color = Color::rgb(240, 245, 255);
        auto& floor = s.create("Ground");
        floor.transform().localScale = {4, 1, 4};
        floor.addComponent<MeshRenderer>().primitive = Primitive::Plane;
        floor.getComponent<MeshRenderer>()->material = ground;
        const Color colours[3] = {Color::rgb(200, 30, 30), Color::rgb(30, 150, 60), Color::rgb(230, 180, 30)};
        for (int i = 0; i < 3; ++i) {
            auto m = std::make_shared<Material>();
            m->color = colours[i];
            auto& box = s.create("Box" + std::to_string(i));
            box.transform().localPosition = {static_cast<float>(i - 1) * 3.0f, 1.0f, 0.0f};
            box.transform().localScale = glm::vec3(2.0f);
            box.transform().localRotation = heading(30.0f * static_cast<float>(i));
            auto& r = box.addComponent<MeshRenderer>();
            r.primitive = Primitive::Cube;
            r.material = m;
        }
        auto& canvas = s.create("Canvas");
        canvas.addComponent<RectTransform>().stretch();
        canvas.addComponent<Canvas>();
        auto& panel = canvas.createChild("Caption");
        panel.addComponent<RectTransform>().place({0.5f, 1.0f}, {0, -80}, {640, 110});
        panel.addComponent<Image>().color = Color::rgb(20, 30, 70, 220);
        auto& label = panel.addComponent<Text>();
        label.text = "正在打电话给你 Santa";
        label.fontSize = 44;
        auto& answer = canvas.createChild("Answer");
        answer.addComponent<RectTransform>().place({0.5f, 0.0f}, {-200, 100}, {240, 100});
        answer.addComponent<Image>().color = Color::rgb(40, 170, 60);
        answer.addComponent<Button>().addListener([this] { ++clicks; });
        auto& caption = answer.createChild("Text");
        caption.addComponent<RectTransform>().stretch();
        caption.addComponent<Text>().text = "Answer";
        auto& pedal = canvas.createChild("Race");
        pedal.addComponent<RectTransform>().place({1.0f, 0.0f}, {-120, 120}, {160, 160});
        pedal.addComponent<Image>().color = Color::rgb(60, 60, 70, 200);
        pedal.addComponent<EventTrigger>();
    }
};

class WindowSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the GL driver loaded while sessions open and close their own windows.
        JC_REQUIRE_GL(test::offscreenWindow());
        dir = fs::path(::testing::TempDir()) / ("session_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine = std::make_unique<Engine>();
        engine->registerScene("Test", [this](Scene& s) { scene.build(s); });
        engine->loadSceneNow("Test");
    }
    void TearDown() override {
        engine.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    WindowOptions options(long frames) {
        WindowOptions o;
        o.frames = frames;
        o.fixedDt = 1.0f / 60.0f;
        o.vsync = false;
        return o;
    }
    // The same at a quarter of the pixels, for what counts when it happens, not where it is drawn.
    WindowOptions smallOptions(long frames) {
        WindowOptions o = options(frames);
        o.width = 640;
        o.height = 360;
        return o;
    }

    TestScene scene;
    std::unique_ptr<Engine> engine;
    fs::path dir;
};

// Reads a PNG the session wrote.
Bitmap loadPng(const fs::path& file) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!pixels) return Bitmap(0, 0);
    Bitmap image(w, h);
    std::copy(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4, image.rgba.begin());
    stbi_image_free(pixels);
    return image;
}

TEST_F(WindowSessionTest, ScreenshotAfterFramesShowsTheSceneAndItsUi) {
    WindowOptions o = options(3);
    o.screenshot = dir / "shot.png";
    ASSERT_EQ(runWindowed(*engine, o), 0);
    const Bitmap image = loadPng(o.screenshot);
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    test::keepPicture(image, "window_session.png");
    EXPECT_GT(test::distinctColours(image), 20);
    // The answer button's green: 240×100 with its bottom centre 200 left of the middle and 100 up
    // from the host's band, in a 1440×810 canvas (1280×720 scaled by 8/9): centred at (462, 507).
    const glm::u8vec4 button = image.at(462, 507);
    EXPECT_GT(button.g, 120);
    EXPECT_LT(button.r, 90);
}

TEST_F(WindowSessionTest, ReplayPressesTheButtonAndHoldsThePedal) {
    // The answer button's centre is at (462, 507) of 1280×720; the pedal's at (1084, 462).
    const fs::path script = dir / "inputs.txt";
    std::ofstream(script) << "# a tap and a held pedal\n"
                             "2 down 1 0.3611 0.7037\n"
                             "3 up 1 0.3611 0.7037\n"
                             "4 down 2 0.8472 0.6420\n"
                             "4 drive -0.5 1 0\n";
    WindowOptions o = options(6);
    o.replay = script;
    o.record = dir / "again.txt";
    ASSERT_EQ(runWindowed(*engine, o), 0);
    EXPECT_EQ(scene.clicks, 1);
    FrameDriver driver(*engine);
    EXPECT_TRUE(driver.component<EventTrigger>("Canvas/Race").isHeld);
    std::string error;
    const auto recorded = InputRecording::load(o.record, &error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->events().size(), 4u);
    // The keys' driving reaches the on-screen controls as the keyboard's.
    const InputControls& controls = engine->extension<InputControls>();
    EXPECT_TRUE(controls.held(Pedal::Race));
    EXPECT_FALSE(controls.held(Pedal::Brake));
    EXPECT_FLOAT_EQ(controls.driving().steer, -0.5f);
}

TEST_F(WindowSessionTest, ALostContextIsMadeAgainWithEveryTextureMeshAndShaderAndTheFramesGoOn) {
    const fs::path script = dir / "lost.txt";
    std::ofstream(script) << "2 screenshot before.png\n"
                             "3 contextlost\n"
                             "5 screenshot after.png\n"
                             "6 down 1 0.3611 0.7037\n"
                             "7 up 1 0.3611 0.7037\n";
    WindowOptions o = options(9);
    o.replay = script;
    ASSERT_EQ(runWindowed(*engine, o), 0);
    const Bitmap before = loadPng(dir / "before.png");
    const Bitmap after = loadPng(dir / "after.png");
    ASSERT_EQ(before.width, 1280);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // The same picture: boxes, ground, the caption's text and the button, all drawn again.
    int differing = 0;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x) {
            const glm::ivec4 d = glm::abs(glm::ivec4(before.at(x, y)) - glm::ivec4(after.at(x, y)));
            if (std::max({d.r, d.g, d.b}) > 8) ++differing;
        }
    EXPECT_LT(differing, before.width * before.height / 1000);
    EXPECT_GT(test::distinctColours(after), 20);
    // The caption's letters are there: its text was laid out with the font made again.
    std::ifstream words(dir / "after.png.txt");
    std::string text((std::istreambuf_iterator<char>(words)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("正在打电话给你 Santa"), std::string::npos) << text;
    // And the game still takes taps.
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(WindowSessionTest, ThePhonesBackKeyReachesTheGamesBackAndNotThePause) {
    const fs::path script = dir / "back.txt";
    std::ofstream(script) << "2 back\n4 back\n";
    WindowOptions o = options(6);
    o.replay = script;
    int backs = 0, pauses = 0;
    o.onBack = [&] { ++backs; };
    o.onPause = [&] { ++pauses; };
    ASSERT_EQ(runWindowed(*engine, o), 0);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(pauses, 0);
}

TEST_F(WindowSessionTest, BadReplayFileIsRefusedWithItsLine) {
    const fs::path script = dir / "bad.txt";
    std::ofstream(script) << "1 down 1 0.5 0.5\n2 jump\n";
    WindowOptions o = options(2);
    o.replay = script;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWindowed(*engine, o), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("bad.txt:2"), std::string::npos) << said;
}

// Counts its updates and asks the host for an interstitial on the tenth, as a level's timed
// ad request would.
class AdAsker final : public Behaviour {
    JC_COMPONENT_INLINE(AdAsker)
public:
    int updates = 0;
    void Update() override {
        if (++updates != 10) return;
        HostCall c;
        c.className = HostApp::current().hostClass();
        c.method = "showInsert";
        HostApp::current().call(c);
    }
};

// The host as the window shows it, with no cap on interstitials, so a test's request shows.
DesktopHostOptions inWindowWithoutCap() {
    DesktopHostOptions o;
    o.shownInWindow = true;
    o.adInterval = 0;
    return o;
}

TEST_F(WindowSessionTest, AFullScreenAdHoldsTheGameStillAndLetsGoOfThePedal) {
    DesktopHost host(inWindowWithoutCap());
    HostApp::setCurrent(&host);
    HostOverlay overlay(host);
    auto& asker = engine->activeScene()->findPath("Canvas")->addComponent<AdAsker>();
    // The pedal is held from frame 2; the ad comes up in frame 9 (the tenth update) and its
    // close button (top-left corner) is pressed in frame 45 and let go in frame 46. A touch and Esc under the ad
    // reach nothing of the game.
    const fs::path script = dir / "ad.txt";
    std::ofstream(script) << "2 down 2 0.90625 0.8333\n"
                             "20 down 3 0.5 0.5\n"
                             "25 pause\n"
                             "45 down 1 0.05 0.09\n"
                             "46 up 1 0.05 0.09\n";
    WindowOptions o = options(65);
    o.replay = script;
    o.overlay = &overlay;
    int pauses = 0;
    o.onPause = [&] { ++pauses; };
    ASSERT_EQ(runWindowed(*engine, o), 0);
    HostApp::setCurrent(nullptr);
    EXPECT_FALSE(host.screen().interstitialOpen);
    EXPECT_EQ(host.screen().interstitialsShown, 1);
    // Frames 0..9 ran, 10..40 stood still under the ad, 41 (the tap that closed it) to 59 ran.
    EXPECT_EQ(asker.updates, 10 + 19);
    EXPECT_NEAR(engine->time().time, 29.0 / 60.0, 1e-4);
    EXPECT_NEAR(engine->time().realtimeSinceStartup, 29.0 / 60.0, 1e-4);
    FrameDriver driver(*engine);
    EXPECT_FALSE(driver.component<EventTrigger>("Canvas/Race").isHeld) << "the held pedal let go under the ad";
    EXPECT_EQ(pauses, 0) << "no pause under the ad";
}

TEST_F(WindowSessionTest, TheTapInProgressAndTapsInTheAdsFirstHalfSecondReachNothing) {
    DesktopHost host(inWindowWithoutCap());
    HostApp::setCurrent(&host);
    HostOverlay overlay(host);
    engine->activeScene()->findPath("Canvas")->addComponent<AdAsker>();
    // The answer button is pressed in frame 8; the ad opens in frame 9 and the finger lifts in
    // frame 10, over the button beneath the ad. The close button is tapped 0.2 s into the ad,
    // pressed again 0.47 s in and lifted after the half second, and only the tap at frame 50
    // closes it.
    const fs::path script = dir / "tap.txt";
    std::ofstream(script) << "8 down 1 0.3611 0.7037\n"
                             "10 up 1 0.3611 0.7037\n"
                             "21 down 2 0.05 0.09\n"
                             "22 up 2 0.05 0.09\n"
                             "38 down 3 0.05 0.09\n"
                             "45 up 3 0.05 0.09\n"
                             "50 down 4 0.05 0.09\n"
                             "51 up 4 0.05 0.09\n"
                             "60 down 5 0.3611 0.7037\n"
                             "61 up 5 0.3611 0.7037\n";
    WindowOptions o = options(64);
    o.replay = script;
    o.overlay = &overlay;
    ASSERT_EQ(runWindowed(*engine, o), 0);
    HostApp::setCurrent(nullptr);
    EXPECT_FALSE(host.screen().interstitialOpen) << "the tap after the half second closed it";
    EXPECT_EQ(scene.clicks, 1) << "only the tap after the ad reached the game's button";
    EXPECT_NEAR(engine->time().time, (10 + 13) / 60.0, 1e-4) << "frames 10 to 50 stood still under the ad";
}

// Drawing every seventh frame plays the same game: the taps of frames left undrawn find what
// those frames hold, the ad's close button while it is up (frame 49 is the last drawn before)
// and the answer button as soon as the ad has gone, though no frame showed it since. Only every
// seventh frame is drawn and shown, and the one a screenshot is taken of, and the last; the
// screenshot is the whole picture.
TEST_F(WindowSessionTest, DrawingEverySeventhFramePlaysTheSameFramesAndShowsOnlyThose) {
    const fs::path script = dir / "tap.txt";
    std::ofstream(script) << "50 down 4 0.05 0.09\n"
                             "51 up 4 0.05 0.09\n"
                             "53 down 5 0.3611 0.7037\n"
                             "54 up 5 0.3611 0.7037\n"
                             "62 screenshot "
                          << (dir / "after.png").string() << "\n";
    for (const int every : {1, 7}) {
        SCOPED_TRACE(every);
        engine->loadSceneNow("Test");
        scene.clicks = 0;
        DesktopHost host(inWindowWithoutCap());
        HostApp::setCurrent(&host);
        HostOverlay overlay(host);
        auto& asker = engine->activeScene()->findPath("Canvas")->addComponent<AdAsker>();
        WindowOptions o = smallOptions(64);
        o.replay = script;
        o.overlay = &overlay;
        o.drawEvery = every;
        o.frameTimes = dir / "times.txt";
        const double startedAt = engine->time().time;
        ASSERT_EQ(runWindowed(*engine, o), 0);
        HostApp::setCurrent(nullptr);
        EXPECT_FALSE(host.screen().interstitialOpen);
        EXPECT_EQ(scene.clicks, 1);
        EXPECT_EQ(asker.updates, 10 + 13);
        EXPECT_NEAR(engine->time().time - startedAt, (10 + 13) / 60.0, 1e-4);

        std::vector<long> shown, expected;
        std::ifstream times(o.frameTimes);
        for (std::string line; std::getline(times, line);) shown.push_back(std::stol(line));
        for (long f = 0; f < 64; ++f)
            if (f % every == 0 || f == 62 || f == 63) expected.push_back(f);
        EXPECT_EQ(shown, expected);
        const Bitmap shot = loadPng(dir / "after.png");
        EXPECT_EQ(shot.width, 640);
        EXPECT_GT(test::distinctColours(shot), 20) << "the scene and its interface drawn";
    }
}

// The game's window: the newest one open (the tests' shared GL window came first).
Uint32 newestWindow() {
    Uint32 newest = 0;
    for (Uint32 id = 1; id < 1024; ++id)
        if (SDL_GetWindowFromID(id)) newest = id;
    return newest;
}

// Pushes window-system events into the window's queue on a chosen update, as the desktop would
// send them when the player minimises the window, hides it, clicks elsewhere or presses a key.
class EventPusher final : public Behaviour {
    JC_COMPONENT_INLINE(EventPusher)
public:
    std::map<int, std::vector<SDL_Event>> at;  // by update, counted from 1
    std::function<void(int)> eachUpdate;
    int updates = 0;
    void Update() override {
        ++updates;
        if (eachUpdate) eachUpdate(updates);
        if (auto it = at.find(updates); it != at.end())
            for (SDL_Event e : it->second) {
                if (e.type == SDL_WINDOWEVENT) e.window.windowID = newestWindow();
                SDL_PushEvent(&e);
            }
    }
};

// An event of the game's window (EventPusher addresses it when it pushes it).
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Minimised, hidden or out of focus, the window is left as a phone's app goes to the background:
// the level's pause runs and the save file on disk holds what it wrote before the next frame.
TEST_F(WindowSessionTest, LeavingTheWindowPausesAndCommitsTheSaveAtOnce) {
    // Minimised and hidden stand still until the window is back (here in the same moment).
    struct Case {
        Uint8 what;
        std::vector<Uint8> back;
        const char* name;
    };
    const Case cases[] = {{SDL_WINDOWEVENT_MINIMIZED, {SDL_WINDOWEVENT_RESTORED}, "minimised"},
                          {SDL_WINDOWEVENT_HIDDEN, {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}, "hidden"},
                          {SDL_WINDOWEVENT_FOCUS_LOST, {}, "out of focus"}};
    for (const auto& [what, back, name] : cases) {
        SCOPED_TRACE(name);
        const fs::path save = dir / (std::string("save_") + std::to_string(what) + ".txt");
        EngineOptions eo;
        eo.store = Store::open(save, [](const std::string&) {});
        engine = std::make_unique<Engine>(std::move(eo));
        engine->registerScene("Test", [this](Scene& s) { scene.build(s); });
        engine->loadSceneNow("Test");
        auto& pusher = engine->activeScene()->findPath("Canvas")->addComponent<EventPusher>();
        pusher.at[5] = {windowEvent(what)};
        for (Uint8 b : back) pusher.at[5].push_back(windowEvent(b));
        int pauses = 0, pausedAt = -1, onDiskAt = -1;
        pusher.eachUpdate = [&](int update) {
            if (onDiskAt < 0 && pauses > 0 &&
                Store::open(save, [](const std::string&) {})->getInt("PausedAt") == pausedAt)
                onDiskAt = update;
        };
        WindowOptions o = options(10);
        o.onPause = [&] {
            ++pauses;
            pausedAt = pusher.updates;
            engine->store().setInt("PausedAt", pausedAt);
        };
        int backs = 0;
        o.onBack = [&] { ++backs; };
        ASSERT_EQ(runWindowed(*engine, o), 0);
        EXPECT_EQ(pauses, 1);
        EXPECT_EQ(pausedAt, 5) << "the event of update 5 was handled before update 6";
        EXPECT_EQ(onDiskAt, 6) << "on disk before the frame after it ran";
        EXPECT_EQ(backs, 0);
    }
}

// Esc is the game's Back key: each press reaches it (a second press resumes what the first
// paused), except while the host's own question is up, which the key closes instead.
TEST_F(WindowSessionTest, EscGoesToTheGamesBackKeyUnlessAHostDialogIsUp) {
    DesktopHost host(inWindowWithoutCap());
    HostApp::setCurrent(&host);
    HostOverlay overlay(host);
    auto& pusher = engine->activeScene()->findPath("Canvas")->addComponent<EventPusher>();
    pusher.at[3] = {key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_ESCAPE, false)};
    pusher.at[6] = {key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_ESCAPE, false)};
    pusher.at[9] = {key(SDL_SCANCODE_AC_BACK, true), key(SDL_SCANCODE_AC_BACK, false)};
    pusher.at[12] = {key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_ESCAPE, false)};
    pusher.eachUpdate = [&](int update) {
        if (update != 11) return;
        HostCall c;
        c.className = host.hostClass();
        c.method = "exitGame";
        host.call(c);
    };
    WindowOptions o = options(16);
    o.overlay = &overlay;
    int backs = 0, pauses = 0;
    o.onBack = [&] { ++backs; };
    o.onPause = [&] { ++pauses; };
    ASSERT_EQ(runWindowed(*engine, o), 0);
    HostApp::setCurrent(nullptr);
    EXPECT_EQ(backs, 3) << "Esc twice and the phone's Back key";
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(host.screen().exitConfirmOpen) << "the Esc of update 12 closed the host's exit question";
    EXPECT_FALSE(host.screen().quitRequested);
}

// --autoplay closes a full-screen ad as a player does: it looks at it for two seconds (well past
// the moment in which a fresh ad ignores taps), then taps its close button, and the game goes on.
// Without the autoplayer nobody taps, and the game stands under the ad for good.
TEST_F(WindowSessionTest, TheAutoplayerClosesAnInterstitialWithItsButtonAfterLookingAtIt) {
    for (const bool autoplay : {false, true}) {
        SCOPED_TRACE(autoplay);
        engine->loadSceneNow("Test");
        DesktopHost host(inWindowWithoutCap());
        HostApp::setCurrent(&host);
        HostOverlay overlay(host);
        auto& asker = engine->activeScene()->findPath("Canvas")->addComponent<AdAsker>();
        // What counts is when the ad closes, not where it is drawn.
        WindowOptions o = smallOptions(300);
        o.overlay = &overlay;
        o.autoplay = autoplay;
        engine->log().clear();
        ASSERT_EQ(runWindowed(*engine, o), 0);
        HostApp::setCurrent(nullptr);
        EXPECT_EQ(host.screen().interstitialsShown, 1);
        if (!autoplay) {
            EXPECT_TRUE(host.screen().interstitialOpen);
            EXPECT_EQ(asker.updates, 10);
            continue;
        }
        EXPECT_FALSE(host.screen().interstitialOpen);
        EXPECT_EQ(engine->log().count("autoplay: taps the ad's close button"), 1);
        // Frames 0..9 ran; the ad stood for 2 s (120 frames) and the frame of the finger going
        // down; the finger lifted on the next, which closed it, and the rest ran.
        EXPECT_GE(asker.updates, 300 - 125);
        EXPECT_LE(asker.updates, 300 - 120);
    }
}

}  // namespace
}  // namespace jc
