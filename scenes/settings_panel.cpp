/*
 * Lays out the settings card and wires its controls to one SettingsPage component on the panel. A
 * button calls a page method by name and passes the enum value of its setting or driving action;
 * the label showing the result is stored in the page's list under that same value. The page's
 * lists must therefore have their size before a row is built. Opening is done by a PanelSwitch on
 * the button that leads here, and going back by the page itself.
 */
#include "scenes/settings_panel.hpp"

#include "game/menu/menu_motion.hpp"
#include "game/menu/settings_page.hpp"
#include "game/state/key_names.hpp"
#include "game/state/player_settings.hpp"
#include "scenes/scene_kit.hpp"

namespace jc::scenes {
namespace {

using namespace palette;

// The card's two columns: the sound and play settings on the left, the keys on the right. Its
// size fits the large interface on a 1280×720 screen above the host's band, and it stands low
// enough to leave the coin counter in the top-right corner free.
constexpr glm::vec2 kCardSize{1100, 520};
// Offsets from the middle of the canvas; the negative y lowers the card.
constexpr glm::vec2 kCardAt{0, -45};
// Rows are 36 apart and 32 high, which leaves a gap of 4. Row 0 stands at 165 and row 9, the last
// one used, at 165 - 324 = -159, above the BACK button at -222.
constexpr float kTopRow = 165, kRowStep = 36, kRowHeight = 32;
constexpr int kLabelSize = 24;

float rowY(int row) { return kTopRow - kRowStep * static_cast<float>(row); }

// The label gets the row's name plus "Name", because the bare name belongs to the row's button or
// value box. Left alignment makes texts of different length start at one edge: -400 with width 250
// and the gamepad line at -275 with width 500 both begin at -525.
Text& rowLabel(GameObject& card, const std::string& name, const std::string& text, float x, float y, float width) {
    auto& t = addLabel(card, name + "Name", text, kLabelSize, Color::white(), kCenter, {x, y}, {width, kRowHeight});
    t.alignment = TextAnchor::MiddleLeft;
    return t;
}

// A value the page writes, on a button or between two.
Text& valueLabel(GameObject& parent, const std::string& name) {
    auto& t = addLabel(parent, name, "", 22, Color::white());
    t.bold = true;
    return t;
}

// A short-lived helper that keeps only references to the card and the page. The page's Values and
// Keys must already be sized, since the rows write into them by index.
struct Rows {
    GameObject& card;
    SettingsPage& page;

    void stepButton(const std::string& name, const std::string& sign, float x, float y, const std::string& method,
                    int arg) {
        // The button's own caption stays empty; the sign is a separate label so that it can be
        // larger and bold.
        auto& b = addButton(card, name, "", kCenter, {x, y}, {52, kRowHeight}, &page, method, arg, kBlue);
        addLabel(b.gameObject(), "Text", sign, 30, Color::white()).bold = true;
    }

    // "-" value "+": volumes and the steering.
    void stepped(Setting s, const std::string& name, const std::string& label, int row) {
        const float y = rowY(row);
        rowLabel(card, name, label, -400, y, 250);
        // One number does two jobs: the page's methods receive it to know which setting to change,
        // and it picks the slot of the label that shows that setting.
        const int arg = static_cast<int>(s);
        stepButton(name + "Down", "-", -240, y, "Lower", arg);
        // The two buttons and the value between them run from -240 - 26 = -266 to -84 + 26 = -58,
        // the same span as the single button of a choice row (-162 with width 208).
        auto& value = addRect(card, name, kCenter, {-162, y}, {96, kRowHeight});
        page.Values[arg] = valueLabel(value, "Value");
        stepButton(name + "Up", "+", -84, y, "Raise", arg);
    }
    // One button that turns the setting over to its next value.
    void choice(Setting s, const std::string& name, const std::string& label, int row) {
        const float y = rowY(row);
        rowLabel(card, name, label, -400, y, 250);
        const int arg = static_cast<int>(s);
        // Uses the same Raise as the "+" buttons; these rows have no Lower.
        auto& b = addButton(card, name, "", kCenter, {-162, y}, {208, kRowHeight}, &page, "Raise", arg, kBlue);
        page.Values[arg] = valueLabel(b.gameObject(), "Value");
    }
    // The keys of a driving action, and the button that waits for a new one.
    void keys(DriveAction a, const std::string& name, int row) {
        const float y = rowY(row);
        rowLabel(card, name, std::string(actionName(a)), 90, y, 200);
        // Key rows are indexed by DriveAction, in a list apart from the settings, so equal numbers
        // in the two enums don't clash.
        const int arg = static_cast<int>(a);
        auto& b = addButton(card, name, "", kCenter, {380, y}, {300, kRowHeight}, &page, "Bind", arg, kBlue);
        page.Keys[arg] = valueLabel(b.gameObject(), "Value");
    }
};

}  // namespace

GameObject& buildSettingsPanel(GameObject& canvas, const Ref<GameObject>& returnTo) {
    auto& panel = addPanel(canvas, "SettingsPanel");
    auto& card = addImage(panel, "Card", kCard, kCenter, kCardAt, kCardSize);
    auto& caption = addLabel(card, "Caption", "SETTINGS", 40, kGoldText, kTop, {0, -22}, {kCardSize.x - 40, 56});
    caption.bold = true;
    caption.outline = true;
    auto& page = panel.addComponent<SettingsPage>();
    page.ReturnTo = returnTo;
    // Both lists get their full size before the rows below store labels in them.
    page.Values.resize(kSettings);
    page.Keys.resize(kDriveActions);

    Rows rows{card, page};
    rows.stepped(Setting::MusicVolume, "Music", "MUSIC", 0);
    rows.stepped(Setting::EffectsVolume, "Effects", "EFFECTS", 1);
    rows.stepped(Setting::Steering, "Steering", "STEERING", 2);
    rows.choice(Setting::LeftHanded, "LeftHanded", "LEFT-HANDED", 3);
    rows.choice(Setting::AutoAccelerate, "AutoAccelerate", "AUTO-ACCELERATE", 4);
    rows.choice(Setting::CameraDistance, "Camera", "CAMERA", 5);
    rows.choice(Setting::InterfaceSize, "InterfaceSize", "INTERFACE SIZE", 6);
    rows.choice(Setting::Ghosts, "Ghosts", "GHOSTS", 7);
    rows.choice(Setting::Quality, "Quality", "SHADOWS AND SNOW", 8);
    auto& pad = addLabel(card, "Gamepad", "", 22, kGoldText, kCenter, {-275, rowY(9)}, {500, kRowHeight});
    pad.alignment = TextAnchor::MiddleLeft;
    page.Gamepad = pad;

    // Object names looked up by the value of DriveAction; the text on screen comes from
    // actionName. The loop reads this list up to kDriveActions without a check, so a new action
    // needs an entry here, in enum order.
    static const char* kKeyRows[] = {"Drive", "Brake", "SteerLeft", "SteerRight", "Pause", "Answer", "Map"};
    for (int a = 0; a < kDriveActions; ++a) rows.keys(static_cast<DriveAction>(a), kKeyRows[a], a);
    addButton(card, "ResetKeys", "RESET KEYS", kCenter, {310, rowY(7) - 6}, {260, 38}, &page, "ResetKeys", {}, kGrey);
    auto& note = addLabel(card, "Note", "", 20, kGoldText, kCenter, {310, rowY(8) - 12}, {440, 32});
    note.outline = true;
    page.Note = note;
    addButton(card, "Back", "BACK", kCenter, {420, -222}, {200, 50}, &page, "Back", {}, kRed);
    return panel;
}

Button& addSettingsButton(GameObject& parent, GameObject& settings, GameObject& hide, glm::vec2 anchor, glm::vec2 pos,
                          glm::vec2 size) {
    // The button is made without a target because its PanelSwitch sits on the button's own object,
    // which exists only after this call. The bind below connects the two.
    auto& b = addButton(parent, "Settings", "SETTINGS", anchor, pos, size, nullptr, "", {}, palette::kBlue);
    auto& sw = b.gameObject().addComponent<PanelSwitch>();
    sw.Show = Array<Ref<GameObject>>{Ref<GameObject>(settings)};
    sw.Hide = Array<Ref<GameObject>>{Ref<GameObject>(hide)};
    b.bind(sw, "Apply");
    return b;
}

}  // namespace jc::scenes
