#pragma once
// Small builders the scene builders share: cameras, canvases, panels, labels, buttons, and
// primitive-mesh objects with shared materials. Sizes and positions are in the 1280×720
// reference canvas, measured from the anchor point.
#include "engine/engine.hpp"
#include "platform/input/input_controls.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace jc {
class HandedLayout;
class StarRow;
}  // namespace jc

namespace jc::scenes {

// Anchor points of a parent rectangle.
inline constexpr glm::vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f},
    kRight{1.0f, 0.5f}, kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};

Camera& addCamera(Scene& s, const std::string& name, Color background);
// A full-screen canvas root.
GameObject& addCanvas(Scene& s, const std::string& name, int sortingOrder = 0);
// A UI element with a layout rectangle; full-screen unless placed.
GameObject& addRect(GameObject& parent, const std::string& name);
GameObject& addRect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size);
// A coloured rectangle (optionally with a sprite), full-screen unless placed.
GameObject& addImage(GameObject& parent, const std::string& name, Color color, const std::string& sprite = "");
GameObject& addImage(GameObject& parent, const std::string& name, Color color, glm::vec2 anchor, glm::vec2 pos,
                     glm::vec2 size, const std::string& sprite = "");
// A full-screen panel that dims what is under it, hidden unless `visible`; it fades in each
// time it is shown.
GameObject& addPanel(GameObject& parent, const std::string& name, bool visible = false,
                     Color color = Color::rgb(10, 20, 40, 200));
// A label filling its parent unless placed.
Text& addLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Color color);
Text& addLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Color color,
               glm::vec2 anchor, glm::vec2 pos, glm::vec2 boxSize);
// A button with a caption, bound to a method of `target` (if given) with an optional argument.
Button& addButton(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                  glm::vec2 pos, glm::vec2 size, Component* target = nullptr, const std::string& method = "",
                  Arg arg = {}, Color color = Color::rgb(220, 60, 50));
// A held control (a pedal): pointer down and up bound to two methods of `target`.
EventTrigger& addHoldControl(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                             glm::vec2 pos, glm::vec2 size, Component* target, const std::string& downMethod,
                             const std::string& upMethod, Color color = Color::rgb(60, 60, 70, 200));
// Makes a held control one of the cart's driving pedals: its press and release reach the pedal
// before the control's own bindings.
void makePedal(EventTrigger& control, Pedal which);
// The left-handed setting's mirror of a drive's controls, kept on `host`: GO and BRAKE go to the
// left, the steering pair to the right ("<" still left of ">"). The caller adds what goes along.
HandedLayout& addHandedLayout(GameObject& host, EventTrigger& race, EventTrigger& brake, EventTrigger& left,
                              EventTrigger& right);

// The question on a card before a cart is bought: its price in words and YES / NO, bound to
// methods of `target`. Returns the question's label, which the game rewrites with the price of
// the cart on view.
Text& addCartQuestion(GameObject& card, Component& target, const std::string& yesMethod, const std::string& noMethod,
                      int price);

// Coins that fly from where a reward came from (the first of `from` on screen) to the counter's
// coin when the purse grows: pictures made last on `canvas`, so they fly over everything.
void addCoinFlight(GameObject& canvas, GameObject& counterCoin, std::initializer_list<Ref<GameObject>> from);

// A row of three stars ("ui/star"), centred at `pos`: a level's or a win's stars (StarRow).
StarRow& addStarRow(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, float starSize,
                    float spacing);

// A ringing phone on a call card, centred at `pos`: a gold handset disc that sends out rings,
// a first small one, then the wider ripple that stays, swelling gently while it rings (PhoneRing
// on the card).
void addRingingPhone(GameObject& card, glm::vec2 pos);

// The sounds that follow what happens (checkpoints, hard braking, coins paid), in a scene.
void addSoundCues(Scene& s);

// The colours the game's screens share: cards, the buttons' greens, reds, golds, blues and
// greys, the gold of captions and figures, and the dimming under a dialog.
namespace palette {
inline constexpr Color kCard = Color::rgb(20, 36, 70, 235);
inline constexpr Color kGreen = Color::rgb(30, 130, 55);
inline constexpr Color kRed = Color::rgb(210, 50, 45);
inline constexpr Color kGold = Color::rgb(230, 170, 40);
inline constexpr Color kBlue = Color::rgb(50, 110, 200);
inline constexpr Color kGrey = Color::rgb(90, 95, 110);
inline constexpr Color kGoldText = Color::rgb(255, 220, 110);
// The dark ink of a caption on a light button (gold), where white would not stand out.
inline constexpr Color kInk = Color::rgb(22, 28, 48);
inline constexpr Color kDim = Color::rgb(8, 14, 30, 200);
// The drives' pedals (the level's and the classic drive's), a little see-through over the road,
// dark enough that their white captions stand out.
inline constexpr Color kGoPedal = Color::rgb(30, 130, 55, 230);
inline constexpr Color kBrakePedal = Color::rgb(200, 50, 45, 220);
}  // namespace palette

// The caption colour for a button or pedal of that colour: white, or the dark ink where white
// would stand out from it by less than 4.5 to 1.
Color captionOn(Color fill);

// The sizes the game's words come in (canvas units), from a screen's title down to a note; each
// step about a sixth larger than the one below.
namespace type {
inline constexpr int kNote = 22;       // small print: hints, bar names, the map's title
inline constexpr int kBody = 26;       // a card's sentences
inline constexpr int kLead = 30;       // a sentence that matters: a question, a prize's line
inline constexpr int kFigure = 34;     // figures and names: coins, rewards, a cart's name
inline constexpr int kCardTitle = 42;  // the title on a card
inline constexpr int kHeading = 52;    // a page's heading
inline constexpr int kTitle = 78;      // the game's name
}  // namespace type

// A card on a panel, centred, with its title along the top (an object named `titleName`); it
// rises into place each time it is shown.
GameObject& addCard(GameObject& panel, const std::string& title, glm::vec2 size,
                    const std::string& titleName = "Caption");

// A gold frame round a dark inner panel, its title along the top in gold and the place of a
// picture under the title (a town map, the route to the house), hidden until shown. `size` is the
// frame's; the title's box is `titleWidth` wide, centred, and the picture's place is `viewSize`.
struct GoldFrame {
    GameObject& frame;
    GameObject& view;
};
GoldFrame addGoldFrame(GameObject& parent, const std::string& name, const std::string& title, int titleSize,
                       glm::vec2 pos, glm::vec2 size, float titleWidth, glm::vec2 viewSize);

// The snowy ground's material, its snow texture repeated `tiling` times across a plane.
std::shared_ptr<Material> snowGround(float tiling);

// A shared material of one colour.
std::shared_ptr<Material> material(const std::string& name, Color color);
// The same, glowing at its own colour whatever the light (lamps, bulbs, signs, confetti).
std::shared_ptr<Material> glowMaterial(const std::string& name, Color color);
// An object showing a primitive, placed in its parent's space.
GameObject& addShape(Scene& s, GameObject* parent, const std::string& name, Primitive shape, glm::vec3 position,
                     glm::vec3 scale, std::shared_ptr<Material> mat, float headingDegrees = 0.0f);

}  // namespace jc::scenes
