/*
 * Builds the bridge's object tree in code. The root gets the bridge component with the settings
 * copied into it, then the host pump, then an ad canvas holding the logo and the ad placeholders,
 * and the test panel if the settings ask for it. The small helpers each create one child and hand
 * it back, so the tree grows from the top down. Since the bridge finds these children by name, a
 * renamed child must be renamed in the bridge as well.
 */
#include "game/bridge/bridge_scene.hpp"

#include "game/bridge/demo.hpp"
#include "game/i18n/game_texts.hpp"
#include "platform/host/host_pump.hpp"

#include <array>

namespace jc {

namespace {

// Above every scene's own canvases: the logo covers the start, the test panel stays usable.
constexpr int kAdCanvasOrder = 100;
// One layer below the ad canvas (90 against 100), so the logo covers the test menu while it is up.
constexpr int kDemoCanvasOrder = 90;

GameObject& fullScreen(GameObject& parent, const std::string& name) {
    GameObject& go = parent.createChild(name);
    go.addComponent<RectTransform>().stretch();
    return go;
}

GameObject& box(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                Color color) {
    GameObject& go = parent.createChild(name);
    go.addComponent<RectTransform>().place(anchor, pos, size);
    go.addComponent<Image>().color = color;
    return go;
}

// The caption sits on a stretched child of its own, and its text is set before addTranslation
// receives the component.
void caption(GameObject& parent, const std::string& text, int size) {
    GameObject& label = fullScreen(parent, "Text");
    Text& t = label.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    addTranslation(t);
}

// Demo sits on the canvas and not on the menu, so hiding the menu leaves the component's own
// object active.
void buildDemoPanel(GameObject& bridge) {
    GameObject& canvas = fullScreen(bridge, "Canvas_Demo");
    canvas.addComponent<Canvas>().sortingOrder = kDemoCanvasOrder;
    Demo& demo = canvas.addComponent<Demo>();
    GameObject& menu = box(canvas, "menu", {0.0f, 1.0f}, {250, -190}, {470, 340}, Color::rgb(20, 20, 30, 200));
    demo.menu = menu;

    // The method string serves twice, as the button's object name and as the name bound on Demo,
    // so it must match an entry in Demo's JC_METHODS exactly, odd spellings such as "hidNative"
    // included.
    struct Entry {
        const char* method;
        const char* label;
    };
    // The size is written out by hand: with fewer than 10 entries the rest would hold null
    // pointers, which the loop below would turn into strings.
    static constexpr std::array<Entry, 10> entries{{{"showInsert", "Interstitial"},
                                                    {"showVideo", "Rewarded video"},
                                                    {"showBanner", "Banner"},
                                                    {"showNative", "Native"},
                                                    {"hidNative", "Hide native"},
                                                    {"slts", "Age notice"},
                                                    {"more", "More games"},
                                                    {"yszc", "Privacy policy"},
                                                    {"enterGameCenter", "Game centre"},
                                                    {"exitgame", "Exit"}}};
    for (size_t i = 0; i < entries.size(); ++i) {
        // Even entries go left, odd ones right. Entry 0 lands at (-112, 130) and entry 9, in row
        // 4, at (112, 130 - 256 = -126). Columns 224 apart with buttons 214 wide, and rows 64
        // apart with buttons 54 high, leave gaps of 10.
        const float x = (i % 2 == 0) ? -112.0f : 112.0f;
        const size_t row = i / 2;  // two buttons a row
        const float y = 130.0f - 64.0f * static_cast<float>(row);
        GameObject& b = box(menu, entries[i].method, {0.5f, 0.5f}, {x, y}, {214, 54}, Color::rgb(60, 110, 200));
        b.addComponent<Button>().bind(demo, entries[i].method);
        caption(b, entries[i].label, 22);
    }
}

}  // namespace

GameObject& buildADManager(Scene& scene, const BridgeSettings& settings) {
    GameObject& root = scene.create("ADManager");
    ADManager& bridge = root.addComponent<ADManager>();
    // The host class is one setting: the bridge calls it and the host app answers it.
    bridge.calssl = settings.calssl;
    HostApp::current().setHostClass(settings.calssl);
    bridge.Locale_area = settings.Locale_area;
    bridge.isApplication = settings.isApplication;
    bridge.hasMore = settings.hasMore;
    bridge.hasInsert_Seconds = settings.hasInsert_Seconds;
    bridge.startAdtime = settings.startAdtime;
    root.addComponent<HostPump>();

    GameObject& canvas = fullScreen(root, "Canvas_AD");
    canvas.addComponent<Canvas>().sortingOrder = kAdCanvasOrder;

    // The start-up logo. Authored hidden: the bridge shows it in domestic builds, and an
    // application build (whose host shows its own) leaves it so.
    GameObject& logo = fullScreen(canvas, "Image");
    Image& splash = logo.addComponent<Image>();
    splash.color = Color::rgb(150, 20, 30);
    splash.shape = ImageShape::Rectangle;
    caption(logo, "Jingle Cart", 96);
    logo.setActive(false);

    // Where the host's ads sit on screen. The host draws the ads themselves; these stay hidden.
    GameObject& test = fullScreen(canvas, "ADTest");
    // Switched off before its children are added, so none of them is active in the hierarchy even
    // while the tree is being built.
    test.setActive(false);
    box(test, "native", {0.5f, 0.5f}, {0, 0}, {400, 300}, Color::rgb(80, 80, 80, 160));
    box(test, "InsertTest", {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color::rgb(0, 0, 0, 200));
    box(test, "bannerTest", {0.5f, 0.0f}, {0, 0}, {640, 100}, Color::rgb(240, 240, 240, 220));
    box(test, "videoTest", {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color::rgb(0, 0, 0, 230));
    box(test, "gameCenterDialog", {0.5f, 0.5f}, {0, 0}, {600, 400}, Color::rgb(40, 40, 60, 230));

    // Built under the root, so the panel survives scene loads together with the bridge.
    if (settings.demo) buildDemoPanel(root);
    return root;
}

}  // namespace jc
