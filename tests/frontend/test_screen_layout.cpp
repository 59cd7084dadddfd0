// Every screen and panel of the game, in both builds, laid out at the sizes players' screens
// have (desktop windows, a phone's full screen, a phone's browser held sideways): what a player
// must read or press is never under the host's band (banner and toasts) or an ad's close button,
// no two texts or controls overlap, no word is cut in two, and the one toast at a time stays in
// its band. The real scenes from their builders, drawn by the real canvas drawer and host
// overlay; each panel is opened in turn as the game opens it, then every other hidden panel too.
#include "frontend/host/host_overlay.hpp"
#include "frontend/offscreen_gl.hpp"
#include "frontend/render/frame.hpp"
#include "frontend/ui/ui_scale.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/bridge/chinese_show.hpp"
#include "game/bridge/guoneishow.hpp"
#include "game/level/level_manager.hpp"
#include "game/menu/menu_motion.hpp"
#include "game/state/player_settings.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/desktop_host.hpp"
#include "scenes/scenes.hpp"
#include "support/temp_folder.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace jc::test {
namespace {

struct ScreenSize {
    int w, h;
};
// Desktop windows, a phone's full screen, and two phones' browsers held sideways.
const ScreenSize kSizes[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}, {844, 390}, {915, 412}};

bool meet(const ScreenRect& a, const ScreenRect& b, float slack = 1.0f) {
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}
bool inside(const ScreenRect& inner, const ScreenRect& outer, float slack = 1.0f) {
    return inner.x + slack >= outer.x && inner.y + slack >= outer.y && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}
bool within(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.starts_with(ancestor) && path[ancestor.size()] == '/';
}

std::string name(const LaidOutElement& e) {
    std::ostringstream box;
    box << " [" << std::lround(e.rect.x) << "," << std::lround(e.rect.y) << " " << std::lround(e.rect.w) << "x"
        << std::lround(e.rect.h) << "]";
    return (e.kind == LaidOutElement::Kind::Text ? e.path + " \"" + e.text + "\"" : e.path) + box.str();
}

// What is wrong with one laid-out frame: each a line a person can act on.
std::vector<std::string> problems(const std::vector<LaidOutElement>& all, const std::vector<LaidOutText>& hostTexts,
                                  const std::string& toast, glm::ivec2 size, const std::vector<std::string>& mustSee) {
    const float k = uiScaleFactor(size);
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const ScreenRect band{0, h - kHostBandHeight * k, w, kHostBandHeight * k};
    const ScreenRect closeButton{kAdCloseLeft * k, kAdCloseTop * k, kAdCloseSize * k, kAdCloseSize * k};
    const ScreenRect screen{0, 0, w, h};
    // What can be seen and pressed: what no later backdrop dims, and no later opaque picture or
    // control wholly covers (a lock over a locked choice, a card over the pedals). A text or
    // control partly under a picture drawn after it is half hidden.
    std::vector<std::string> out;
    std::vector<LaidOutElement> shown;
    for (const LaidOutElement& e : all) {
        using Kind = LaidOutElement::Kind;
        if (e.kind == Kind::Backdrop) {
            shown.clear();
            continue;
        }
        if (e.kind == Kind::Picture || e.kind == Kind::Control) {
            std::erase_if(shown, [&](const LaidOutElement& under) {
                if (within(e.path, under.path) || e.path == under.path) return false;  // a picture on its own button
                if (inside(under.rect, e.rect, 0.0f)) return true;
                if (e.kind == Kind::Picture && meet(under.rect, e.rect))
                    out.push_back(name(under) + " is partly hidden under " + name(e));
                return false;
            });
        }
        if (e.kind != Kind::Picture) shown.push_back(e);
    }

    for (const std::string& path : mustSee)
        if (std::none_of(shown.begin(), shown.end(), [&](const LaidOutElement& e) { return e.path == path; }))
            out.push_back(path + " cannot be seen");
    std::vector<ScreenRect> controls;
    for (const LaidOutElement& e : shown) {
        if (e.kind == LaidOutElement::Kind::Control) controls.push_back(e.rect);
        if (e.cutWord) out.push_back(name(e) + " cuts a word in two");
        if (meet(e.rect, band)) out.push_back(name(e) + " is under the host's banner band");
        if (meet(e.rect, closeButton)) out.push_back(name(e) + " is under an ad's close button");
        if (!inside(e.rect, screen)) out.push_back(name(e) + " runs off the screen");
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const LaidOutElement& a = shown[i];
            const LaidOutElement& b = shown[j];
            const bool mixed = a.kind != b.kind;
            const LaidOutElement& text = a.kind == LaidOutElement::Kind::Text ? a : b;
            const LaidOutElement& control = a.kind == LaidOutElement::Kind::Text ? b : a;
            const bool related = a.path == b.path || within(a.path, b.path) || within(b.path, a.path);
            if (related) {
                // A control's own caption stays inside it.
                if (mixed && (text.path == control.path || within(text.path, control.path)) &&
                    !inside(text.rect, control.rect, 2.0f))
                    out.push_back(name(text) + " spills out of its button");
                continue;
            }
            if (!meet(a.rect, b.rect)) continue;
            // A text wholly on a control is that control's caption.
            if (mixed && inside(text.rect, control.rect, 2.0f)) continue;
            out.push_back(name(a) + " overlaps " + name(b));
        }
    // The host's toast: in its band, over no control.
    int toasts = 0;
    for (const LaidOutText& t : hostTexts) {
        if (t.text != toast) continue;
        ++toasts;
        if (!inside(t.box, band)) out.push_back("the toast \"" + t.text + "\" leaves the host's band");
        for (const ScreenRect& c : controls)
            if (meet(t.box, c)) out.push_back("the toast \"" + t.text + "\" covers a control");
    }
    if (!toast.empty() && toasts != 1) out.push_back(std::to_string(toasts) + " toasts show at once");
    return out;
}

void eachObject(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (const auto& c : g.children()) eachObject(*c, fn);
}

bool fullStretch(const GameObject& g) {
    const RectTransform* r = g.getComponent<RectTransform>();
    return r && r->anchorMin == glm::vec2(0) && r->anchorMax == glm::vec2(1) && r->sizeDelta == glm::vec2(0) &&
           r->anchoredPosition == glm::vec2(0);
}

// Objects one build never shows.
bool shownIn(const GameObject& g, bool domestic) {
    for (const GameObject* o = &g; o; o = o->parent()) {
        if (o->getComponent<guoneishow>() && !domestic) return false;
        if (const Chinese_show* c = o->getComponent<Chinese_show>())
            if ((c->chinaShow == showType::chinese_show) != domestic) return false;
    }
    return true;
}

class ScreenLayout : public DrawingTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (!kit) return;
        DesktopHostOptions options;
        options.region = domestic() ? HostRegion::CN : HostRegion::EN;
        options.adMode = 1;  // ads on in both builds: the banner shows
        host = std::make_unique<DesktopHost>(options);
        overlay = std::make_unique<HostOverlay>(*host);
        HostApp::setCurrent(host.get());
        AndroidSystem::setCurrent(&system);
        EngineOptions eo;
        eo.seed = 3;
        eo.store = Store::open(dir / "save.txt", [](const std::string&) {});
        engine = std::make_unique<Engine>(std::move(eo));
        driver = std::make_unique<FrameDriver>(*engine, 0.02f);
        GameSettings settings;
        settings.bridge.Locale_area = domestic() ? gnhw::CN : gnhw::EN;
        registerGameScenes(*engine, settings);
        driver->load(scenes::kStartup);
        driver->step();
    }
    void TearDown() override {
        driver.reset();
        engine.reset();
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
    }
    bool domestic() const { return GetParam(); }

    // Lays the screen as it stands out at every size; what is wrong, with the sizes it shows at.
    // What the canvases lay out at this size, and the texts the host's overlay draws over them.
    std::vector<LaidOutElement> layOut(glm::ivec2 size, std::vector<LaidOutText>* hostTexts = nullptr) {
        std::vector<LaidOutElement> layout;
        std::vector<PointerTarget> targets;
        kit->canvases->recordLayout(&layout);
        kit->ui->recordTexts(true);
        kit->ui->begin(size);
        kit->canvases->draw(*engine, size, *kit->scene, targets);
        const size_t canvasTexts = kit->ui->recordedTexts().size();
        overlay->draw(*kit->ui, size, uiScaleFactor(size), targets);
        if (hostTexts)
            hostTexts->assign(kit->ui->recordedTexts().begin() + static_cast<std::ptrdiff_t>(canvasTexts),
                              kit->ui->recordedTexts().end());
        kit->canvases->recordLayout(nullptr);
        kit->ui->recordTexts(false);
        return layout;
    }

    void check(const std::string& state, const std::vector<std::string>& mustSee = {}) {
        SCOPED_TRACE(state);
        const std::string toast = domestic() ? "成功获得奖励" : "Reward for success";
        std::map<std::string, std::vector<std::string>> found;
        for (const ScreenSize s : kSizes) {
            const glm::ivec2 size(s.w, s.h);
            host->showToast(toast);
            std::vector<LaidOutText> hostTexts;
            const std::vector<LaidOutElement> layout = layOut(size, &hostTexts);
            for (const std::string& p : problems(layout, hostTexts, toast, size, mustSee))
                found[p].push_back(std::to_string(s.w) + "x" + std::to_string(s.h));
            ++checkedFrames;
        }
        for (const auto& [p, sizes] : found) {
            std::ostringstream at;
            for (const std::string& z : sizes) at << " " << z;
            ADD_FAILURE() << p << " at" << at.str();
        }
    }

    // Opens each hidden panel of the scene in turn (a page in place of the page beside it), lets
    // it have a frame and checks it, then puts the scene back as it was.
    void checkEveryPanel(const std::string& scene) {
        std::vector<GameObject*> panels;
        for (const auto& root : engine->activeScene()->roots()) {
            if (!root->getComponent<Canvas>() || !root->activeSelf()) continue;
            eachObject(*root, [&](GameObject& g) {
                if (&g == root.get() || g.activeSelf() || !shownIn(g, domestic())) return;
                if (fullStretch(g)) panels.push_back(&g);
            });
        }
        for (GameObject* panel : panels) {
            std::vector<GameObject*> opened, closed;
            for (GameObject* g = panel; g && !g->getComponent<Canvas>(); g = g->parent()) {
                if (!g->activeSelf()) {
                    g->setActive(true);
                    opened.push_back(g);
                    // A page takes the place of the pages beside it.
                    if (g->parent() && fullStretch(*g))
                        for (const auto& sibling : g->parent()->children())
                            if (sibling.get() != g && sibling->activeSelf() && fullStretch(*sibling) &&
                                !sibling->getComponent<Image>()) {
                                sibling->setActive(false);
                                closed.push_back(sibling.get());
                            }
                }
            }
            // A frame, as the game gives a panel it opens (its scripts fill it in).
            driver->step();
            if (panel->activeInHierarchy()) check(scene + " with " + panel->path() + " open");
            for (GameObject* g : opened) g->setActive(false);
            for (GameObject* g : closed) g->setActive(true);
        }
    }

    void checkAtEveryInterfaceSize(const std::string& state, const std::vector<std::string>& mustSee);
    void expectPeerCaptionsAlike(const std::string& container);
    // Fails where a 3D model leaves the screen or goes under what is laid out on it (below).
    void expectClearOfTheScreen(const GameObject& model, const std::function<bool(int)>& pose);

    void open(const std::string& scene) {
        engine->loadScene(scene);
        driver->step(2);
        ASSERT_EQ(engine->activeSceneName(), scene);
    }

    TempFolder dir;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<HostOverlay> overlay;
    RecordingSystem system;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameDriver> driver;
    int checkedFrames = 0;
};

TEST_P(ScreenLayout, TheStartUpScreens) {
    check("the start-up screen");
    engine->loadSceneNow(scenes::kLoad);
    check("the loading screen");
}

TEST_P(ScreenLayout, TheMenuAndEachOfItsPages) {
    open(scenes::kMainMenu);
    check("the menu");
    driver->runFor(3.0);  // the domestic build's healthy-gaming advice has gone
    check("the menu after its notices", {"Canvas/MenuPanel/Play", "Canvas/MenuPanel/Title"});
    ASSERT_TRUE(driver->press("Canvas/MenuPanel/Play"));
    driver->runFor(1.0);  // its hint has slid in
    check("the garage", {"Canvas/CartSelectionPanel/SelectBtn"});
    ASSERT_TRUE(driver->press("Canvas/CartSelectionPanel/SelectBtn"));
    check("the modes");
    ASSERT_TRUE(driver->press("Canvas/ModeSelection/Mode1"));
    check("the delivery levels", {"Canvas/LevelSelectionPanel/Levels/Level1", "Canvas/LevelSelectionPanel/Next"});
    checkEveryPanel("the menu");
    // The rating's answers open under its stars, as a star's press opens them.
    ASSERT_TRUE(driver->press("Canvas/LevelSelectionPanel/Back"));
    ASSERT_TRUE(driver->press("Canvas/ModeSelection/Back"));
    ASSERT_TRUE(driver->press("Canvas/CartSelectionPanel/Back"));
    ASSERT_TRUE(driver->press("Canvas/MenuPanel/Rate"));
    for (const char* star : {"Star5", "Star2"}) {
        ASSERT_TRUE(driver->press(std::string("Canvas/RateUsPanel/Card/") + star));
        check(std::string("the rating after ") + star, {"Canvas/RateUsPanel/Card/Back"});
    }
}

// From the world to the clip space of a screen of `size` seen through the camera.
glm::mat4 clipOf(const Camera& camera, glm::ivec2 size) {
    CameraView view;
    view.position = camera.gameObject().transform().position();
    view.rotation = camera.gameObject().transform().rotation();
    view.fieldOfView = camera.fieldOfView;
    view.nearClip = camera.nearClip;
    view.farClip = camera.farClip;
    return view.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y)) * view.viewMatrix();
}

// Where an object and everything drawn under it shows on a screen of `size` through the camera:
// the box round their parts (each taken as the box its primitive fills).
ScreenRect projected(const GameObject& object, const Camera& camera, glm::ivec2 size) {
    const glm::mat4 toClip = clipOf(camera, size);
    glm::vec2 lo(1e9f), hi(-1e9f);
    const auto add = [&](const GameObject& o, const std::shared_ptr<const Mesh>& mesh) {
        if (!mesh || !o.activeInHierarchy()) return;
        const glm::mat4 clip = toClip * o.transform().localToWorld();
        for (const MeshPart& part : mesh->parts)
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                     (corner & 4) ? 0.5f : -0.5f);
                const glm::vec4 p = clip * glm::vec4(part.position + part.rotation * (unit * part.scale), 1.0f);
                const glm::vec2 ndc = glm::vec2(p) / p.w;
                const glm::vec2 px((ndc.x + 1.0f) * 0.5f * static_cast<float>(size.x),
                                   (1.0f - ndc.y) * 0.5f * static_cast<float>(size.y));
                lo = glm::min(lo, px);
                hi = glm::max(hi, px);
            }
    };
    const std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        if (const auto* r = o.getComponent<MeshRenderer>()) add(o, r->mesh);
        if (const auto* r = o.getComponent<SkinnedMeshRenderer>()) add(o, r->mesh);
        for (const auto& child : o.children()) visit(*child);
    };
    visit(object);
    return ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Fails where `model`, seen through the main camera in each pose `pose(step)` puts it in
// (steps 0, 1, ... while it returns true), leaves the screen or goes under the laid-out screen.
void ScreenLayout::expectClearOfTheScreen(const GameObject& model, const std::function<bool(int)>& pose) {
    const Camera& camera = driver->component<Camera>("Main Camera");
    for (const ScreenSize s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const glm::ivec2 size(s.w, s.h);
        const float k = uiScaleFactor(size);
        const ScreenRect view{0, 0, static_cast<float>(s.w), static_cast<float>(s.h) - kHostBandHeight * k};
        const std::vector<LaidOutElement> layout = layOut(size);
        for (int step = 0; pose(step); ++step) {
            const ScreenRect box = projected(model, camera, size);
            EXPECT_TRUE(inside(box, view)) << "pose " << step << ": the cart leaves the screen";
            for (const LaidOutElement& e : layout)
                if (e.kind != LaidOutElement::Kind::Backdrop && meet(box, e.rect, 2.0f))
                    ADD_FAILURE() << "pose " << step << ": the cart is under " << name(e);
        }
    }
}

// The garage frames each cart on view, with its team and Santa in the seat, on the screen and
// clear of its card, the hint, the coins, the tabs, the buttons and the notice that a cart costs
// more coins than the player has, all the way round as it turns.
TEST_P(ScreenLayout, TheGarageShowsTheTurningCartWhereNothingCoversIt) {
    open(scenes::kMainMenu);
    driver->runFor(3.0);
    ASSERT_TRUE(driver->press("Canvas/MenuPanel/Play"));
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(testing::Message() << "cart " << n + 1);
        ASSERT_TRUE(driver->press("Canvas/CartSelectionPanel/Tabs/Cart" + std::to_string(n)));
        driver->runFor(4.0);  // the camera has glided over and the hint slid in
        const std::string cartPath = "Showroom/Carts/Cart" + std::to_string(n);
        ASSERT_TRUE(driver->isActive(cartPath));
        EXPECT_TRUE(driver->isActive(cartPath + "/Driver")) << "Santa is not in the seat";
        // A cart the player cannot afford: its BUY shows the coin notice, which must not cover it.
        if (n > 0) {
            ASSERT_TRUE(driver->press("Canvas/CartSelectionPanel/Buy" + std::to_string(n)));
            driver->step();
            ASSERT_TRUE(driver->isActive("Canvas/CartSelectionPanel/insufficientGold"));
        }
        GameObject& cart = driver->object(cartPath);
        auto* turn = cart.getComponent<Turntable>();
        ASSERT_NE(turn, nullptr) << "the cart on view does not turn";
        expectClearOfTheScreen(cart, [&](int step) {
            turn->turnTo(static_cast<float>(step * 30));
            return step < 12;
        });
    }
}

// Whether any part of `object` (each part taken as the box its primitive fills) shows on a screen
// of `size` through the camera.
bool inPicture(const GameObject& object, const Camera& camera, glm::ivec2 size) {
    const glm::mat4 toClip = clipOf(camera, size);
    bool seen = false;
    const std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        std::shared_ptr<const Mesh> mesh;
        if (const auto* r = o.getComponent<MeshRenderer>()) mesh = r->mesh;
        if (const auto* r = o.getComponent<SkinnedMeshRenderer>()) mesh = r->mesh;
        if (mesh)
            for (const MeshPart& part : mesh->parts)
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                         (corner & 4) ? 0.5f : -0.5f);
                    const glm::vec4 p = toClip * o.transform().localToWorld() *
                                        glm::vec4(part.position + part.rotation * (unit * part.scale), 1.0f);
                    if (p.w > 0.0f && std::abs(p.x) < p.w && std::abs(p.y) < p.w) seen = true;
                }
        for (const auto& child : o.children()) visit(*child);
    };
    visit(object);
    return seen;
}

// The pages over the middle of the screen (the mode and level choice, the daily wheel, the lucky
// spin) turn the camera from the carts to the snow, so no cart stands half hidden behind their
// cards; back on the main page or in the garage the camera frames that page's cart again.
TEST_P(ScreenLayout, TheMenusMiddlePagesShowNoCartBehindTheirCards) {
    // The last cart of the garage's row stands nearest the pages' view.
    engine->store().setInt(keys::cartOwned(6), 6);
    open(scenes::kMainMenu);
    driver->runFor(3.0);
    const Camera& camera = driver->component<Camera>("Main Camera");
    const auto expectNoCartInPicture = [&](const std::string& page) {
        SCOPED_TRACE(page);
        driver->runFor(4.0);  // the camera has glided over
        for (const auto& cart : driver->object("Showroom/Carts").children())
            for (const ScreenSize s : kSizes)
                EXPECT_FALSE(inPicture(*cart, camera, {s.w, s.h})) << cart->name << " at " << s.w << "x" << s.h;
    };
    const auto expectCartInPicture = [&](const std::string& page, const std::string& cart) {
        SCOPED_TRACE(page);
        driver->runFor(4.0);
        ASSERT_TRUE(driver->isActive(cart));
        for (const ScreenSize s : kSizes)
            EXPECT_TRUE(inPicture(driver->object(cart), camera, {s.w, s.h})) << s.w << "x" << s.h;
    };
    for (const char* wheel : {"Daily", "Spin"}) {
        ASSERT_TRUE(driver->press(std::string("Canvas/MenuPanel/") + wheel));
        expectNoCartInPicture(wheel);
        ASSERT_TRUE(driver->press(std::string("Canvas/") + wheel + "Panel/Back"));
        expectCartInPicture(std::string("the main page after ") + wheel, "Showroom/Carts/MenuCart");
    }
    ASSERT_TRUE(driver->press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(driver->press("Canvas/CartSelectionPanel/Tabs/Cart6"));
    driver->runFor(4.0);
    ASSERT_TRUE(driver->press("Canvas/CartSelectionPanel/SelectBtn"));
    expectNoCartInPicture("the mode choice");
    ASSERT_TRUE(driver->press("Canvas/ModeSelection/Mode1"));
    expectNoCartInPicture("the delivery levels");
    ASSERT_TRUE(driver->press("Canvas/LevelSelectionPanel/Garage"));
    expectCartInPicture("the garage", "Showroom/Carts/Cart6");
    GameObject& cart = driver->object("Showroom/Carts/Cart6");
    auto* turn = cart.getComponent<Turntable>();
    ASSERT_NE(turn, nullptr);
    expectClearOfTheScreen(cart, [&](int step) {
        turn->turnTo(static_cast<float>(step * 30));
        return step < 12;
    });
}

// The main menu's cart, whichever cart the player drove last, stands before Santa's house clear
// of the menu's buttons.
TEST_P(ScreenLayout, TheMainMenusCartStandsClearOfItsButtons) {
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(testing::Message() << "cart " << n + 1);
        engine->store().setInt(keys::kCartNo, n);
        engine->store().setInt(keys::cartOwned(n), n);
        open(scenes::kMainMenu);
        driver->runFor(3.0);  // past the healthy-gaming advice
        expectClearOfTheScreen(driver->object("Showroom/Carts/MenuCart"), [](int step) { return step == 0; });
    }
}

// At the small, normal and large interface sizes in turn (the large one on a 4:3 screen leaves
// the least room), then back to the normal one.
void ScreenLayout::checkAtEveryInterfaceSize(const std::string& state, const std::vector<std::string>& mustSee) {
    PlayerSettings& settings = PlayerSettings::of(*engine);
    const SettingRange& sizes = rangeOf(Setting::InterfaceSize);
    for (int size = sizes.min; size <= sizes.max; ++size) {
        settings.setForThisRun(Setting::InterfaceSize, size);
        driver->step();
        check(state + " at interface size " + std::to_string(size), mustSee);
    }
    settings.setForThisRun(Setting::InterfaceSize, sizes.fallback);
}

TEST_P(ScreenLayout, ADeliveryLevelFromTheCallToTheDrive) {
    engine->store().setInt(keys::kMode, 1);
    engine->store().setInt(keys::kLevelIndex, 1);
    open(scenes::kLevel);
    check("level 1 before the call", {"HintCanvas/FirstLevelHint/Line"});
    ASSERT_TRUE(driver->runUntil([&] { return driver->isActive("Canvas/CallPanel"); }, 10.0));
    driver->runFor(0.5);
    checkAtEveryInterfaceSize("the call", {"HintCanvas/FirstLevelHint/Line", "Canvas/CallPanel/Card/Answer"});
    ASSERT_TRUE(driver->press("Canvas/CallPanel/Card/Answer"));
    driver->runFor(1.5);
    // The answer opens the map, which stands clear of the steering and the pedals.
    checkAtEveryInterfaceSize(
        "the drive's first seconds",
        {"HintCanvas/FirstLevelHint/Line", "Canvas/CameraPannel/Title", "Canvas/GamePlayPanel/Race",
         "Canvas/GamePlayPanel/Brake", "Canvas/GamePlayPanel/Left", "Canvas/GamePlayPanel/Right"});
    checkEveryPanel("the delivery level");
}

// Buttons of one height in `container` are peers, whose captions show at one size at every screen
// size: none is fitted smaller, or onto two lines, because its words are longer (a translation,
// "100 COINS (VIDEO)").
void ScreenLayout::expectPeerCaptionsAlike(const std::string& container) {
    for (const ScreenSize s : kSizes) {
        SCOPED_TRACE(testing::Message() << container << " at " << s.w << "x" << s.h);
        const std::vector<LaidOutElement> layout = layOut({s.w, s.h});
        // The caption heights of the buttons, by the buttons' height (which sets a caption's size).
        std::map<long, std::vector<const LaidOutElement*>> peers;
        for (const LaidOutElement& control : layout) {
            if (control.kind != LaidOutElement::Kind::Control || !within(control.path, container)) continue;
            for (const LaidOutElement& text : layout)
                if (text.kind == LaidOutElement::Kind::Text && within(text.path, control.path))
                    peers[std::lround(control.rect.h)].push_back(&text);
        }
        for (const auto& [size, captions] : peers)
            for (const LaidOutElement* caption : captions)
                EXPECT_NEAR(caption->rect.h, captions.front()->rect.h, 1.5f)
                    << name(*caption) << " beside " << name(*captions.front());
    }
}

TEST_P(ScreenLayout, ALevelsCardsShowTheCaptionsOfPeerButtonsAtOneSize) {
    engine->store().setInt(keys::kMode, 1);
    engine->store().setInt(keys::kLevelIndex, 1);
    open(scenes::kLevel);
    for (const char* panel : {"Canvas/Complete_Panel", "Canvas/OverPanel", "Canvas/PausePannel"}) {
        driver->object(panel).setActive(true);
        driver->step();
        expectPeerCaptionsAlike(std::string(panel) + "/Card");
        driver->object(panel).setActive(false);
    }
}

TEST_P(ScreenLayout, TheClassicMenuShowsTheCaptionsOfPeerButtonsAtOneSize) {
    open(scenes::kClassic);
    expectPeerCaptionsAlike("MenuCanvas/MainPage");
}

TEST_P(ScreenLayout, TheClassicMapOverTheDrive) {
    open(scenes::kClassic);
    ASSERT_TRUE(driver->press("MenuCanvas/MainPage/Play"));
    ASSERT_TRUE(driver->press("MenuCanvas/LevelPage/Card/Levels/Level0"));
    ASSERT_TRUE(driver->runUntil([&] { return driver->isActive("GameplayCanvas/CallPanel"); }, 10.0));
    // Answering the call opens the map, which stands clear of the steering and the pedals.
    ASSERT_TRUE(driver->press("GameplayCanvas/CallPanel/Card/Answer"));
    driver->runFor(1.5);
    checkAtEveryInterfaceSize(
        "the classic drive", {"GameplayCanvas/CameraPanel/Title", "GameplayCanvas/Drive/Race",
                              "GameplayCanvas/Drive/Brake", "GameplayCanvas/Drive/Left", "GameplayCanvas/Drive/Right"});
}

TEST_P(ScreenLayout, AParkingLevel) {
    engine->store().setInt(keys::kMode, 2);
    engine->store().setInt(keys::kLevelIndex2, 1);
    open(scenes::kLevel);
    driver->runFor(2.0);
    check("a parking level's start");
}

TEST_P(ScreenLayout, SantasWalkingRound) {
    open(scenes::kWalkingRound);
    check("the walking round");
    checkEveryPanel("the walking round");
}

TEST_P(ScreenLayout, TheClassicFlow) {
    open(scenes::kClassic);
    check("the classic menu");
    checkEveryPanel("the classic flow");
}

INSTANTIATE_TEST_SUITE_P(Builds, ScreenLayout, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "domestic" : "overseas"; });

}  // namespace
}  // namespace jc::test
