/*
 * Builds a round of ten stops on a circle, which Santa walks from ring to ring. Each stop is one
 * "Level" object holding its house, child, lanterns and trigger, so switching that object shows or
 * hides the whole stop. Building takes two passes: the ground, Santa, the HUD and all stops are
 * made first, then the triggers are linked, because a trigger refers to the next stop and to the
 * shared praise panel. At the start only stop 2 is active.
 */
#include "scenes/walking_round_scene.hpp"

#include "game/bridge/inert_enable.hpp"
#include "game/state/scene_names.hpp"
#include "game/state/scene_opener.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/camera_target.hpp"
#include "game/world/lerp_camera_on_start.hpp"
#include "game/world/santa_control.hpp"
#include "game/world/santa_position.hpp"
#include "game/world/trigger_path.hpp"
#include "game/world/walking_round_guide.hpp"
#include "platform/input/touch_joystick.hpp"
#include "scenes/level_props.hpp"
#include "scenes/scene_kit.hpp"

#include <array>
#include <cmath>

namespace jc::scenes {

namespace {

// Ten stops stand 36 degrees apart. The trigger types and the list of links in build() are written
// out for ten, so another count needs changes there too.
constexpr int kStops = 10;
constexpr float kRadius = 42.0f;

// A point on a circle round the origin. Angle 0 lies on +z and the angle grows towards +x: 90
// degrees at radius 42 is (42, y, 0).
glm::vec3 onGreen(float angleDegrees, float radius, float y = 0.0f) {
    const float a = glm::radians(angleDegrees);
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

std::shared_ptr<Material> glowing(const std::string& name, Color c) {
    auto m = material(name, c);
    // Unlit, so the colour doesn't depend on the sun or on which way a surface faces.
    m->unlit = true;
    return m;
}

// Lives only while the scene is built. It keeps the materials that the stops share and passes the
// HUD's guide from buildHud to the end of build().
class WalkingRoundBuilder {
public:
    explicit WalkingRoundBuilder(Scene& s) : s_(s) {}
    void build();

private:
    // The parts of one stop, noted while it is built so that build() can link them afterwards. The
    // scene's objects are only pointed to, not owned.
    struct Stop {
        GameObject* level = nullptr;
        WalkingStop* trigger = nullptr;
        GameObject *clock = nullptr, *arrow = nullptr, *sweep = nullptr, *boy = nullptr, *station = nullptr,
                   *trail = nullptr, *gift = nullptr;
    };
    void buildGround();
    GameObject& buildSanta();
    Stop buildStop(int number);
    WalkingStop& stopTrigger(int number, GameObject& at);
    void buildHud(GameObject*& wellPlayed);

    Scene& s_;
    // Null until buildHud has run; build() uses it after that.
    WalkingRoundGuide* guide_ = nullptr;
    std::shared_ptr<Material> white_ = material("white", Color::white());
    std::shared_ptr<Material> ring_ = glowing("stop_ring", Color::rgb(120, 255, 160));
    std::shared_ptr<Material> lantern_ = glowing("lantern", Color::rgb(255, 210, 110));
    std::shared_ptr<Material> arrowMat_ = glowing("stop_arrow", Color::white());
};

void WalkingRoundBuilder::build() {
    buildGround();
    GameObject& santa = buildSanta();
    GameObject* wellPlayed = nullptr;
    buildHud(wellPlayed);
    // One slot more than there are stops, so a stop's number is its index; slot 0 stays empty.
    std::array<Stop, kStops + 1> stops{};
    for (int n = 1; n <= kStops; ++n) stops[static_cast<size_t>(n)] = buildStop(n);
    for (int n = 1; n <= kStops; ++n) {
        Stop& stop = stops[static_cast<size_t>(n)];
        // These fields belong to the base class, so one loop fills them for every kind of stop.
        // All stops share the same Santa and the same praise panel.
        WalkingStop& t = *stop.trigger;
        t.Clock = stop.clock;
        t.Arrow = stop.arrow;
        t.Sweep = stop.sweep;
        t.Boy = stop.boy;
        t.Station = stop.station;
        t.LevelPointCollisiion = stop.trail;
        t.Santa = santa;
        t.Gift = stop.gift;
        t.WellPlayed = wellPlayed;
    }
    auto level = [&](int n) { return Ref<GameObject>(stops[static_cast<size_t>(n)].level); };
    // This cast and those in the macro are unchecked. They hold because stopTrigger picks the type
    // by the same number.
    auto& home = static_cast<HomeStop&>(*stops[1].trigger);
    home.Level1 = level(1);
    home.Level2 = level(2);
// The field names carry the stop's number, which a loop can't form, so the macro pastes them:
// JC_LINK_STOP(2, 3) sets Level2 and Level3 on a TriggerPath2. The last link, from 10 to 1, closes
// the circle.
#define JC_LINK_STOP(N, Next)                                      \
    {                                                              \
        auto& t = static_cast<TriggerPath##N&>(*stops[N].trigger); \
        t.Level##N = level(N);                                     \
        t.Level##Next = level(Next);                               \
    }
    JC_LINK_STOP(2, 3)
    JC_LINK_STOP(3, 4)
    JC_LINK_STOP(4, 5)
    JC_LINK_STOP(5, 6)
    JC_LINK_STOP(6, 7)
    JC_LINK_STOP(7, 8)
    JC_LINK_STOP(8, 9)
    JC_LINK_STOP(9, 10)
    JC_LINK_STOP(10, 1)
#undef JC_LINK_STOP
    guide_->Santa = santa;
    // Added in order, so Stops[0] is stop 1.
    for (int n = 1; n <= kStops; ++n) guide_->Stops.push_back(level(n));
    // The round begins at stop 2; Santa's home (stop 1) shows when he comes back.
    for (int n = 1; n <= kStops; ++n) stops[static_cast<size_t>(n)].level->setActive(n == 2);
}

void WalkingRoundBuilder::buildGround() {
    auto& env = s_.create("Environment");
    env.addComponent<Environment>();
    auto& sun = env.addComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = Color::rgb(255, 244, 230);
    auto& bg = s_.create("BgSound");
    auto& music = bg.addComponent<AudioSource>();
    music.clip = std::string(sounds::kMusic);
    music.loop = true;

    auto groundMat = snowGround(20.0f);
    auto& village = s_.create("Village");
    // The plane is 10 units wide before scaling, so the ground reaches 120 from the middle, well
    // past the farthest trees at 80. It lies a hair below zero, under the path and the rings.
    addShape(s_, &village, "Ground", Primitive::Plane, {0, -0.01f, 0}, {24, 1, 24}, groundMat);
    // A ring pressed almost flat, centred on the green like the circle of stops.
    addShape(s_, &village, "Path", Primitive::Torus, {0, 0.0f, 0}, {kRadius * 2.0f, 0.02f, kRadius * 2.0f},
             material("lane", Color::rgb(170, 160, 150)));
    props::addMesh(s_, &village, "GreenTree", props::tree(), white_, {0, 0, 0}, 0.0f, glm::vec3(2.4f));
    // Sixteen trees, 22.5 degrees apart, at distances of 68, 74 and 80 in turn. All stand behind
    // the houses, which are at 52.
    for (int i = 0; i < 16; ++i)
        props::addMesh(
            s_, &village, "Tree" + std::to_string(i), props::tree(), white_,
            onGreen(static_cast<float>(i) * 22.5f + 11.0f, kRadius + 26.0f + static_cast<float>(i % 3) * 6.0f));
}

GameObject& WalkingRoundBuilder::buildSanta() {
    auto& santa = s_.create("Santa");
    santa.tag = "Player";
    // He starts at (0, 0, 36), 6 inside the place of stop 1, and faces +x, the way round towards
    // stop 2.
    santa.transform().localPosition = onGreen(0.0f, kRadius - 6.0f);
    santa.transform().localRotation = heading(90.0f);
    auto& figure = santa.addComponent<SkinnedMeshRenderer>();
    figure.mesh = props::santa();
    figure.material = white_;
    santa.addComponent<Animator>();
    auto& body = santa.addComponent<BoxCollider>();
    // The box is 3 high with its centre at 1.5, so it starts at his feet.
    body.size = {1.2f, 3.0f, 1.2f};
    body.center = {0, 1.5f, 0};
    auto& walk = santa.addComponent<SantaControl>();
    walk.SantaSpeed = 0.12f;
    walk.SantaRot = 2.5f;

    // A camera that trails him: it eases towards a point behind and above him and looks at him.
    auto& behind = s_.create("CameraPoint", &santa);
    behind.transform().localPosition = {0, 7, -11};
    behind.transform().setLocalEulerAngles({25, 0, 0});
    auto& head = s_.create("LookAt", &santa);
    head.transform().localPosition = {0, 2.0f, 3.0f};
    auto& view = s_.create("Main Camera");
    view.tag = "MainCamera";
    // This offset follows the world's axes, while the point behind Santa turns with him. The
    // camera therefore starts at (0, 7, 25) and eases across to (-11, 7, 36).
    view.transform().localPosition = santa.transform().localPosition.get() + glm::vec3(0, 7, -11);
    auto& cam = view.addComponent<Camera>();
    cam.background = Color::rgb(24, 34, 64);
    cam.fieldOfView = 55.0f;
    auto& ease = view.addComponent<LerpCameraOnStart>();
    ease.Target = behind;
    ease.Speed = 4.0f;
    view.addComponent<CameraTarget>().m_TargetOffset = head;
    return santa;
}

// Makes one stop and returns its parts. The trigger's links stay unset here, as they may need
// stops that don't exist yet.
WalkingRoundBuilder::Stop WalkingRoundBuilder::buildStop(int n) {
    Stop stop;
    // Stop 1 is at 0 degrees, stop 2 at 36 and stop 10 at 324.
    const float angle = static_cast<float>(n - 1) * 360.0f / kStops;
    auto& level = s_.create("Level" + std::to_string(n));
    stop.level = &level;
    // The ring lies on the path at radius 42 and the house 10 further out. The child, sign and
    // gift stand between them, a few degrees apart so they don't overlap.
    const glm::vec3 ring = onGreen(angle, kRadius);
    const glm::vec3 door = onGreen(angle, kRadius + 10.0f);
    const float facing = angle + 180.0f;  // the house looks onto the green
    stop.station = &props::addMesh(s_, &level, "Station", props::house(n), white_, door, facing);
    // Made without a mesh or material, because the skinned renderer added below draws the child.
    stop.boy = &props::addMesh(s_, &level, "Boy", nullptr, nullptr, onGreen(angle + 4.0f, kRadius + 3.5f), facing);
    auto& child = stop.boy->addComponent<SkinnedMeshRenderer>();
    child.mesh = props::child();
    child.material = white_;
    // A thin disc 5 across that marks the ring; the trigger box at the same spot is slightly
    // smaller, at 4.5.
    stop.sweep =
        &addShape(s_, &level, "Sweep", Primitive::Cylinder, ring + glm::vec3(0, 0.03f, 0), {5, 0.05f, 5}, ring_);
    stop.arrow = &props::addMesh(s_, &level, "Arrow", props::arrow(), arrowMat_, ring + glm::vec3(0, 5, 0), 0.0f,
                                 glm::vec3(1.4f));
    stop.arrow->transform().setLocalEulerAngles({90, 0, 0});  // pointing down at the ring
    stop.clock = &props::addMesh(s_, &level, "Clock", props::signPost(), white_, onGreen(angle - 6.0f, kRadius + 4.0f),
                                 facing, glm::vec3(0.6f));
    stop.gift =
        &props::addMesh(s_, &level, "Gift", props::gift(), white_, onGreen(angle + 2.0f, kRadius + 3.0f), facing);
    // Hidden at first; the stop's trigger gets a reference to it in build().
    stop.gift->setActive(false);
    if (n == 1) level.addComponent<SantaPosition>();

    // A trail of lanterns from the stop before, leading the way here.
    auto& trail = s_.create("Trail", &level);
    stop.trail = &trail;
    // The lanterns stand at a quarter, a half and three quarters of the way: 9, 18 and 27 degrees
    // for stop 2. Stop 1 starts from -36, which sine and cosine take as well as 324.
    const float from = angle - 360.0f / kStops;
    for (int k = 1; k <= 3; ++k) {
        const float a = from + (angle - from) * static_cast<float>(k) / 4.0f;
        addShape(s_, &trail, "Lantern" + std::to_string(k), Primitive::Sphere, onGreen(a, kRadius - 3.5f, 0.6f),
                 glm::vec3(0.6f), lantern_);
    }

    auto& end = s_.create("Stop", &level);
    end.transform().localPosition = ring;
    auto& box = end.addComponent<BoxCollider>();
    // A trigger reports Santa's arrival without blocking him, so he can walk into the ring.
    box.isTrigger = true;
    box.size = {4.5f, 4, 4.5f};
    box.center = {0, 2, 0};
    stop.trigger = &stopTrigger(n, end);
    return stop;
}

// Adds the trigger type that belongs to this stop's number and returns it as the common base.
// build() casts it back by the same number, so the two must stay in step. Stop 10 is the default
// case, which gives every number a return value.
WalkingStop& WalkingRoundBuilder::stopTrigger(int n, GameObject& at) {
    switch (n) {
        case 1:
            return at.addComponent<HomeStop>();
        case 2:
            return at.addComponent<TriggerPath2>();
        case 3:
            return at.addComponent<TriggerPath3>();
        case 4:
            return at.addComponent<TriggerPath4>();
        case 5:
            return at.addComponent<TriggerPath5>();
        case 6:
            return at.addComponent<TriggerPath6>();
        case 7:
            return at.addComponent<TriggerPath7>();
        case 8:
            return at.addComponent<TriggerPath8>();
        case 9:
            return at.addComponent<TriggerPath9>();
        default:
            return at.addComponent<TriggerPath10>();
    }
}

// Leaves two things for build(): the guide in guide_ and the praise panel in `wellPlayed`. It must
// run before the triggers are linked.
void WalkingRoundBuilder::buildHud(GameObject*& wellPlayed) {
    auto& canvas = addCanvas(s_, "Canvas");
    auto& opener = canvas.addComponent<SceneOpener>();
    auto& hint = addLabel(canvas, "Hint", "Walk Santa to the glowing ring", type::kLead, Color::white(), kTop, {0, -40},
                          {900, 50});
    hint.outline = true;
    // Under the hint: which stop is next, and which way its ring lies.
    auto& guide = canvas.addComponent<WalkingRoundGuide>();
    // build() adds Santa and the stops to the guide later, once they all exist.
    guide_ = &guide;
    auto& count = addLabel(canvas, "StopCount", "", type::kLead, Color::rgb(255, 220, 110), kTop, {0, -92}, {600, 44});
    count.bold = true;
    count.outline = true;
    guide.Count = count;
    auto& direction = addLabel(canvas, "NextRing", "", type::kBody, Color::white(), kTop, {0, -136}, {700, 40});
    direction.outline = true;
    guide.Direction = direction;
    // The image is fully transparent; it gives the joystick a 220 by 220 area in the bottom-left
    // corner without drawing over the scene.
    auto& stick = addImage(canvas, "Joystick", Color::rgb(0, 0, 0, 0), kBottomLeft, {150, 150}, {220, 220});
    stick.addComponent<TouchJoystick>().controller = "HControls";
    addButton(canvas, "Menu", "MENU", kTopLeft, {130, -30}, {160, 70}, &opener, "Open", std::string(kMainMenu),
              Color::rgb(50, 110, 200));
    // One panel serves all ten stops.
    auto& praise = addPanel(canvas, "WellPlayed", false, Color::rgb(0, 0, 0, 0));
    // A delivered stop is a moment for an interstitial, once enough panels have opened.
    praise.addComponent<InertEnable>().isdelay = true;
    auto& card = addImage(praise, "Card", Color::rgb(20, 36, 70, 220), kCenter, {0, 70}, {620, 150});
    auto& text = addLabel(card, "Text", "WELL PLAYED!", type::kHeading, Color::rgb(255, 220, 110));
    text.bold = true;
    text.outline = true;
    wellPlayed = &praise;
}

}  // namespace

// The builder is a temporary and is gone when this returns; what it made stays with the scene.
void buildWalkingRound(Scene& s) { WalkingRoundBuilder(s).build(); }

}  // namespace jc::scenes
