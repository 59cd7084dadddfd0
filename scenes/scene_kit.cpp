/*
 * Builds the objects of a scene in layers: a rectangle first, then a picture or words on it, and
 * from those the cards, frames, buttons, pedals and rows of stars. Builders hand back the object
 * or component they made, so the caller can hang more on it or wire it up. Captions of buttons and
 * held controls pass through one place, which picks an icon from a table and an ink that stands
 * out from the control's colour. Bindings name their methods by string, so renaming a bound method
 * means changing the string as well.
 */
#include "scenes/scene_kit.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/i18n/translate_object.hpp"
#include "game/level/handed_layout.hpp"
#include "game/level/phone_ring.hpp"
#include "game/level/star_row.hpp"
#include "game/menu/menu_motion.hpp"
#include "game/state/picture_names.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/coin_flight.hpp"
#include "game/world/sound_cues.hpp"
#include "platform/input/touch_pedal.hpp"

#include <cmath>

namespace jc::scenes {

Camera& addCamera(Scene& s, const std::string& name, Color background) {
    auto& go = s.create(name);
    go.tag = "MainCamera";
    auto& cam = go.addComponent<Camera>();
    cam.background = background;
    return cam;
}

GameObject& addCanvas(Scene& s, const std::string& name, int sortingOrder) {
    auto& go = s.create(name);
    go.addComponent<RectTransform>().stretch();
    go.addComponent<Canvas>().sortingOrder = sortingOrder;
    // Every canvas is shown in the build's language: the manager's font and the text table.
    go.addComponent<TranslateObject>();
    return go;
}

GameObject& addRect(GameObject& parent, const std::string& name) {
    auto& go = parent.createChild(name);
    go.addComponent<RectTransform>().stretch();
    return go;
}

GameObject& addRect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    auto& go = parent.createChild(name);
    go.addComponent<RectTransform>().place(anchor, pos, size);
    return go;
}

static Image& imageOn(GameObject& go, Color color, const std::string& sprite) {
    auto& img = go.addComponent<Image>();
    img.color = color;
    img.sprite = sprite;
    return img;
}

GameObject& addImage(GameObject& parent, const std::string& name, Color color, const std::string& sprite) {
    auto& go = addRect(parent, name);
    // Only the full-screen form forces a plain rectangle; the placed form below leaves the Image's
    // own default shape.
    imageOn(go, color, sprite).shape = ImageShape::Rectangle;
    return go;
}

GameObject& addImage(GameObject& parent, const std::string& name, Color color, glm::vec2 anchor, glm::vec2 pos,
                     glm::vec2 size, const std::string& sprite) {
    auto& go = addRect(parent, name, anchor, pos, size);
    imageOn(go, color, sprite);
    return go;
}

// `spacing` runs from centre to centre. With stars of 40 and a spacing of 50 the row is 40 + 2 *
// 50 = 140 wide, and the stars sit at -50, 0 and 50.
StarRow& addStarRow(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, float starSize,
                    float spacing) {
    auto& row = addRect(parent, name, anchor, pos, {starSize + 2.0f * spacing, starSize});
    auto& stars = row.addComponent<StarRow>();
    for (int i = 0; i < 3; ++i) {
        auto& star = addImage(row, "Star" + std::to_string(i + 1), stars.Unlit, kCenter,
                              {spacing * static_cast<float>(i - 1), 0.0f}, {starSize, starSize}, "ui/star");
        Image& image = *star.getComponent<Image>();
        // The stars are only to be looked at, so a touch on one goes to whatever lies under it.
        image.raycastTarget = false;
        stars.Stars.push_back(image);
    }
    // Comes after the loop, once all three stars are in the list, so that the row starts from a
    // score of none.
    stars.show(0);
    return stars;
}

GoldFrame addGoldFrame(GameObject& parent, const std::string& name, const std::string& title, int titleSize,
                       glm::vec2 pos, glm::vec2 size, float titleWidth, glm::vec2 viewSize) {
    auto& frame = addImage(parent, name, palette::kGold, kTopLeft, pos, size);
    frame.setActive(false);
    // Ten units smaller in each direction and centred, which leaves a gold border 5 wide all
    // round: a 300 by 200 frame gets a 290 by 190 inside.
    addImage(frame, "Inner", Color::rgb(16, 26, 52, 245), kCenter, {0, 0}, size - glm::vec2(10.0f));
    auto& caption = addLabel(frame, "Title", title, titleSize, palette::kGold, kTop, {0, -10}, {titleWidth, 28});
    caption.bold = true;
    // The view sits 18 below the frame's centre to leave room for the title. Both members are
    // references to objects in the scene, so a GoldFrame must not be used once those objects are
    // gone.
    return {frame, addRect(frame, "View", kCenter, {0, -18}, viewSize)};
}

HandedLayout& addHandedLayout(GameObject& host, EventTrigger& race, EventTrigger& brake, EventTrigger& left,
                              EventTrigger& right) {
    auto& handed = host.addComponent<HandedLayout>();
    handed.Pedals = Array<Ref<GameObject>>{Ref<GameObject>(race.gameObject()), Ref<GameObject>(brake.gameObject())};
    handed.SteerLeft = left.gameObject();
    handed.SteerRight = right.gameObject();
    return handed;
}

// The pictures share one centre and are made from the back to the front: the rings first, then the
// disc that covers their middle. Against the disc's 88, the first ring reaches 20 units past its
// edge and the second 31.
void addRingingPhone(GameObject& card, glm::vec2 pos) {
    auto& ring = card.addComponent<PhoneRing>();
    auto& ring1 = addImage(card, "Ring1", palette::kGold, kCenter, pos, {128, 128}, std::string(pictures::kRipple));
    auto& ring2 = addImage(card, "Ring2", palette::kGreen, kCenter, pos, {150, 150}, std::string(pictures::kRipple));
    ring2.addComponent<Animator>();
    ring2.addComponent<InvitePulse>();
    // Starts hidden, unlike the first ring; PhoneRing holds both rings through Call1 and Call2.
    ring2.setActive(false);
    ring.Call1 = ring1;
    ring.Call2 = ring2;
    auto& handset = addImage(card, "Handset", palette::kGold, kCenter, pos, {88, 88}, std::string(pictures::kCircle));
    // A child of the disc, so it is centred on the disc and not on the card, and moves with it.
    addImage(handset, "Icon", captionOn(palette::kGold), kCenter, {0, 0}, {58, 58}, std::string(pictures::kPhone));
}

GameObject& addPanel(GameObject& parent, const std::string& name, bool visible, Color color) {
    auto& go = addImage(parent, name, color);
    go.addComponent<ShowMotion>().kind = ShowKind::Fade;
    go.setActive(visible);
    return go;
}

namespace {

// Undoes the sRGB curve of one channel, from 0 to 1, to give linear light. Close to black the
// curve is a straight line, hence the two cases.
float channelLight(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

}  // namespace

// White is kept while the fill's luminance is at most about 0.183, since 1.05 / 4.5 - 0.05 gives
// that. The palette's green comes to about 0.165, a contrast of 4.9, and keeps white; its gold
// comes to about 0.457, a contrast of 2.1, and gets the ink. Alpha plays no part, so a see-through
// pedal is judged as if it were solid.
Color captionOn(Color fill) {
    // Relative luminance, as the accessibility guidelines measure contrast.
    const float l = 0.2126f * channelLight(fill.r) + 0.7152f * channelLight(fill.g) + 0.0722f * channelLight(fill.b);
    return (1.0f + 0.05f) / (l + 0.05f) >= 4.5f ? Color::white() : palette::kInk;
}

// A label of the game's words: those it lists get their Chinese with an ItemTransalte.
static Text& labelOn(GameObject& go, const std::string& text, int size, Color color) {
    auto& t = go.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    // Called after the words are set, because the label is all that addTranslation is given to
    // know them by.
    addTranslation(t);
    return t;
}

Text& addLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Color color) {
    return labelOn(addRect(parent, name), text, size, color);
}

Text& addLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Color color,
               glm::vec2 anchor, glm::vec2 pos, glm::vec2 boxSize) {
    return labelOn(addRect(parent, name, anchor, pos, boxSize), text, size, color);
}

GameObject& addCard(GameObject& panel, const std::string& title, glm::vec2 size, const std::string& titleName) {
    auto& c = addImage(panel, "Card", palette::kCard, kCenter, {0, 0}, size);
    c.addComponent<ShowMotion>().kind = ShowKind::Rise;
    // The title's box stops 20 units short of the card's edge on both sides: 560 wide on a card of
    // 600.
    auto& t = addLabel(c, titleName, title, type::kCardTitle, palette::kGoldText, kTop, {0, -22}, {size.x - 40, 64});
    t.bold = true;
    t.outline = true;
    return c;
}

// `counterCoin` needs a RectTransform, which is read without a check. The flying coins copy its
// size as it is at this moment, so size the counter's coin before calling this.
void addCoinFlight(GameObject& canvas, GameObject& counterCoin, std::initializer_list<Ref<GameObject>> from) {
    auto& flight = counterCoin.addComponent<CoinFlight>();
    flight.Target = counterCoin;
    flight.From = Array<Ref<GameObject>>(from);
    const glm::vec2 size = counterCoin.getComponent<RectTransform>()->sizeDelta;
    for (int i = 0; i < 6; ++i) {
        auto& coin = addImage(canvas, "FlyingCoin" + std::to_string(i), Color::white(), kCenter, {0, 0}, size,
                              std::string(pictures::kCoin));
        // The coins cross over the buttons, and must not catch the touches meant for them.
        coin.getComponent<Image>()->raycastTarget = false;
        // The six coins are made once and kept hidden in the list, ready for CoinFlight to use.
        coin.setActive(false);
        flight.Coins.push_back(coin);
    }
}

void addSoundCues(Scene& s) {
    auto& cues = s.create("SoundCues");
    auto& out = cues.addComponent<AudioSource>();
    out.clip = std::string(sounds::kChime);
    // Keeps the chime from sounding as soon as the scene opens.
    out.playOnAwake = false;
    cues.addComponent<SoundCues>();
}

namespace {

// The captions an icon of the game's says better: in place of the word, or beside it.
struct CaptionIcon {
    // Compared whole and exactly, capitals and spaces included. It is the English caption as the
    // builder passes it.
    std::string_view caption;
    std::string_view icon;
    // True drops the word and shows the icon alone; false sets the icon to the left of the word
    // where the control has room.
    bool instead;
};
// A button whose caption is reworded loses its icon without any error until its row here is
// reworded too. Mind the double spaces in the "+1000" and "+50" rows, and the amounts, which are
// part of the key. The first match wins, so a second row with the same caption would have no
// effect.
constexpr CaptionIcon kCaptionIcons[] = {
    {"II", pictures::kPause, true},
    {"X", pictures::kClose, true},
    {"<", pictures::kLeft, true},
    {">", pictures::kRight, true},
    {"SOUND", pictures::kSound, true},
    {"MUTED", pictures::kMuted, true},
    {"MAP", pictures::kMap, true},
    {"PLAY", pictures::kPlay, false},
    {"RESUME", pictures::kPlay, false},
    {"BACK", pictures::kBack, false},
    {"NEXT", pictures::kNext, false},
    {"NEXT LEVEL", pictures::kNext, false},
    {"SELECT", pictures::kCheck, false},
    {"YES", pictures::kCheck, false},
    {"OK", pictures::kCheck, false},
    {"NO", pictures::kClose, false},
    {"GARAGE", pictures::kGarage, false},
    {"DAILY REWARD", pictures::kGift, false},
    {"LUCKY SPIN", pictures::kSpin, false},
    {"SPIN", pictures::kSpin, false},
    {"WALK THE TOWN", pictures::kWalk, false},
    {"SHOP", pictures::kCoin, false},
    {"GET COINS", pictures::kCoin, false},
    {"FREE COINS", pictures::kCoin, false},
    {"BUY", pictures::kCoin, false},
    {"+1000 VIDEO", pictures::kVideo, false},
    {"WATCH A VIDEO  +1000", pictures::kVideo, false},
    {"SKIP LEVEL (VIDEO)", pictures::kVideo, false},
    {"100 COINS (VIDEO)", pictures::kVideo, false},
    {"+100 REWARD", pictures::kVideo, false},
    {"VIDEO: +100", pictures::kVideo, false},
    {"SKIP: 100 COINS", pictures::kVideo, false},
    {"SHARE +50", pictures::kShare, false},
    {"SHARE THE GAME  +50", pictures::kShare, false},
    {"RATE US", pictures::kStar, false},
    {"RATE", pictures::kStar, false},
    {"EXIT", pictures::kExit, false},
    {"RESTART", pictures::kRestart, false},
    {"REPLAY", pictures::kRestart, false},
    {"TRY AGAIN", pictures::kRestart, false},
    {"MAIN MENU", pictures::kHome, false},
    {"MENU", pictures::kHome, false},
    {"ANSWER", pictures::kPhone, false},
    {"REJECT", pictures::kClose, false},
    {"SOUND ON", pictures::kSound, true},
    {"SOUND OFF", pictures::kMuted, true},
};

// The pointer leads into the constant table, so it stays valid for good; null means the caption is
// shown as words alone.
const CaptionIcon* iconFor(const std::string& caption) {
    for (const CaptionIcon& c : kCaptionIcons)
        if (c.caption == caption) return &c;
    return nullptr;
}

// A control's caption, with the icon that goes with it: in the caption's place, or at the left
// with the caption in the room beside it (on a control wide enough for both).
void captionWithIcon(GameObject& control, const std::string& caption, glm::vec2 size, float textShare) {
    const CaptionIcon* icon = iconFor(caption);
    if (icon && icon->instead) {
        // Sized from the shorter side so that it fits either way: 36 on a control of 100 by 60. A
        // control of this kind gets no "Text" child, so code that looks for one must expect none.
        const float side = std::min(size.x, size.y) * 0.6f;
        addImage(control, "Icon", Color::white(), kCenter, {0, 0}, {side, side}, std::string(icon->icon));
        return;
    }
    // The fraction is cut off, not rounded: a button 76 high with a share of 0.42 gives 31.92, so
    // size 31.
    const int fontSize = static_cast<int>(size.y * textShare);
    // White, or the dark ink on a light button.
    const Image* face = control.getComponent<Image>();
    // The face must have its colour by now, which is why callers add the image before the caption.
    // A control without an Image is treated as white and gets the dark ink.
    const Color ink = captionOn(face ? face->color : Color::white());
    // Room for both starts at a width of 1.6 times the height: a control 76 high needs about 122.
    // A narrower one keeps the word and goes without the icon.
    if (!icon || size.x < size.y * 1.6f) {
        addLabel(control, "Text", caption, fontSize, ink).shadow = true;
        return;
    }
    const float side = size.y * 0.46f, pad = size.y * 0.24f, gap = size.y * 0.2f;
    addImage(control, "Icon", Color::white(), kLeft, {pad, 0}, {side, side}, std::string(icon->icon));
    // The caption is centred in the space right of the icon, not on the whole control. For 200 by
    // 76 the icon takes 18 to 53, the text's box runs from about 68 to 191, and its centre lies
    // about 30 right of the control's. The right margin is half the left one, to give long words
    // more room.
    const float left = pad + side + gap, right = size.x - pad * 0.5f;
    addLabel(control, "Text", caption, fontSize, ink, kCenter, {(left + right - size.x) * 0.5f, 0},
             {right - left, size.y})
        .shadow = true;
}

}  // namespace

Button& addButton(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                  glm::vec2 pos, glm::vec2 size, Component* target, const std::string& method, Arg arg, Color color) {
    auto& go = addImage(parent, name, color, anchor, pos, size);
    auto& b = go.addComponent<Button>();
    b.clickSound = std::string(sounds::kClick);
    b.clickVolume = sounds::volumeOf(sounds::kClick);
    // Needs both a target and a method; with either missing the button still has its click sound,
    // and the caller can bind it later through the returned Button.
    if (target && !method.empty()) b.bind(*target, method, std::move(arg));
    if (!caption.empty()) captionWithIcon(go, caption, size, 0.42f);
    return b;
}

// Unlike a button it gets no click sound, and its caption is smaller for its height: 45 on a pedal
// 150 high. The down and up methods are separate, so an empty name leaves just that side unbound.
// With a null target neither is bound, whatever the names.
EventTrigger& addHoldControl(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                             glm::vec2 pos, glm::vec2 size, Component* target, const std::string& downMethod,
                             const std::string& upMethod, Color color) {
    auto& go = addImage(parent, name, color, anchor, pos, size);
    auto& t = go.addComponent<EventTrigger>();
    if (target) {
        if (!downMethod.empty()) t.onPointerDown.push_back({Ref<Component>(*target), downMethod, {}});
        if (!upMethod.empty()) t.onPointerUp.push_back({Ref<Component>(*target), upMethod, {}});
    }
    if (!caption.empty()) captionWithIcon(go, caption, size, 0.3f);
    return t;
}

Text& addCartQuestion(GameObject& card, Component& target, const std::string& yesMethod, const std::string& noMethod,
                      int price) {
    auto& question = addLabel(card, "Text", "Buy this cart for " + std::to_string(price) + " coins?", type::kLead,
                              Color::white(), kCenter, {0, 30}, {560, 90});
    // Two buttons 200 wide, centred 120 either side of the middle, leave a gap of 40 between them.
    // They are wide enough for the tick and the cross beside their words.
    addButton(card, "Yes", "YES", kBottom, {-120, 50}, {200, 76}, &target, yesMethod, {}, palette::kGreen);
    addButton(card, "No", "NO", kBottom, {120, 50}, {200, 76}, &target, noMethod, {}, palette::kRed);
    return question;
}

// Shapes given the same pointer share one material, so a later change of its colour shows on all
// of them. Call this again for a colour that has to change alone.
std::shared_ptr<Material> material(const std::string& name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = color;
    return m;
}

std::shared_ptr<Material> glowMaterial(const std::string& name, Color color) {
    auto m = material(name, color);
    m->unlit = true;
    return m;
}

// Position, scale and heading are local, so they count from the parent when there is one. The
// material is held by shared ownership: the caller may pass the same one to many shapes.
GameObject& addShape(Scene& s, GameObject* parent, const std::string& name, Primitive shape, glm::vec3 position,
                     glm::vec3 scale, std::shared_ptr<Material> mat, float headingDegrees) {
    auto& go = s.create(name, parent);
    go.transform().localPosition = position;
    go.transform().localScale = scale;
    go.transform().localRotation = heading(headingDegrees);
    auto& r = go.addComponent<MeshRenderer>();
    r.primitive = shape;
    r.material = std::move(mat);
    return go;
}

// Each call makes a new material and a new texture, so keep the result and reuse it for ground
// that should look the same.
std::shared_ptr<Material> snowGround(float tiling) {
    auto groundMat = material("snow_ground", Color::rgb(232, 238, 248));
    auto snow = std::make_shared<Texture>();
    snow->name = "snow";
    snow->pattern = "snow";
    snow->colorA = Color::rgb(236, 242, 250);
    snow->colorB = Color::rgb(210, 222, 238);
    groundMat->setTexture("_MainTex", snow);
    // Filed under the same "_MainTex" key as the texture above, which ties the repeat to it. The
    // one figure serves both directions, so a ground that is not square shows the pattern
    // stretched.
    groundMat->scales["_MainTex"] = {tiling, tiling};
    return groundMat;
}

// Put at the front of both lists, so a control that already has its own binding runs Press first
// and that binding second, and the same with Release. It can therefore be called after
// addHoldControl has bound its methods. Call it once for a control: a second call would add
// another TouchPedal and another pair of bindings.
void makePedal(EventTrigger& control, Pedal which) {
    auto& p = control.gameObject().addComponent<TouchPedal>();
    p.pedal = which;
    control.onPointerDown.insert(control.onPointerDown.begin(), Binding{Ref<Component>(p), "Press", {}});
    control.onPointerUp.insert(control.onPointerUp.begin(), Binding{Ref<Component>(p), "Release", {}});
}

}  // namespace jc::scenes
