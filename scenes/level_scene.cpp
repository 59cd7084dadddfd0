#include "scenes/level_scene.hpp"

#include "game/level/best_run.hpp"
#include "game/level/clock_warning.hpp"
#include "game/level/delivery_moment.hpp"
#include "game/level/first_level_hints.hpp"
#include "game/level/game_time.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/level_play_script.hpp"
#include "game/level/map_markers.hpp"
#include "game/level/santa_move.hpp"
#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/arrow_direction.hpp"
#include "game/world/arrow_rotation.hpp"
#include "game/world/confetti.hpp"
#include "game/world/deer_anim_onoff.hpp"
#include "game/world/effect_burst.hpp"
#include "game/world/line.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/point_collission.hpp"
#include "game/world/santa_position.hpp"
#include "game/world/zarn_car_camera.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/level_data.hpp"
#include "scenes/level_ghost.hpp"
#include "scenes/level_hud.hpp"
#include "scenes/level_physics.hpp"
#include "scenes/level_props.hpp"
#include "scenes/level_world.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/town_builder.hpp"
#include "scenes/town_data.hpp"
#include "scenes/traffic_data.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace jc::scenes {

namespace {

// The ground lies just under the carts' start height, so they stand on it.
constexpr float kGroundY = -0.3f;
constexpr int kCarts = 7;
constexpr float kMapMarkerHeight = 130.0f;
// The night's haze: the far streets fade into it, and the sky is this colour low down.
constexpr Color kNightHaze = Color::rgb(50, 62, 104);

glm::vec3 ground(glm::vec2 p, float lift = 0.0f) { return {p.x, kGroundY + lift, p.y}; }

// The heading, in degrees, of travel from a to b.
float headingOf(glm::vec2 a, glm::vec2 b) { return std::atan2(b.x - a.x, b.y - a.y) * 57.2957795f; }

glm::vec2 forwardOf(float headingDegrees) {
    const float r = glm::radians(headingDegrees);
    return {std::sin(r), std::cos(r)};
}

glm::vec2 closestOnLine(const TownRoad& r, glm::vec2 p) {
    const glm::vec2 ab = r.to - r.from;
    const float t = glm::clamp(glm::dot(p - r.from, ab) / std::max(glm::dot(ab, ab), 1e-4f), 0.0f, 1.0f);
    return r.from + ab * t;
}

class LevelSceneBuilder {
public:
    LevelSceneBuilder(Scene& s, const LevelData& data, const TownData& town) : s_(s), data_(data), town_(town) {}

    void build();

private:
    // Where a level's drive starts: its start point, or the carts' spot for level 0.
    glm::vec3 startOf(int mode, int level) const {
        if (auto p = SantaPosition::startPoint(mode, level)) return {p->x, p->z, p->heading};
        return data_.cartSpot;
    }
    std::vector<glm::vec2> pathOf(int mode, int level) const {
        const glm::vec3 start = startOf(mode, level);
        std::vector<glm::vec2> path{{start.x, start.y}};
        for (auto p : data_.route(mode, level).checkpoints) path.push_back(p);
        return path;
    }

    // The widest road whose paving holds `p`, or null.
    const TownRoad* roadUnder(glm::vec2 p) const {
        const TownRoad* best = nullptr;
        for (const TownRoad& r : town_.roads)
            if (glm::distance(closestOnLine(r, p), p) <= r.width * 0.5f && (!best || r.width > best->width)) best = &r;
        return best;
    }

    void buildMapMarkers(Camera& map, const LevelHud& hud);
    void buildFirstLevelHints();
    void buildEnvironment();
    void buildTown();
    void buildCarts();
    void buildCart(GameObject& root, int i);
    // The cart's shadow, its lanterns' pool of light and its brake lights.
    void addCartLights(GameObject& cart, const CartLook& look);
    // The chase camera rides with its cart, so it turns with it; it keeps its distance and
    // eases its height, roll and view itself.
    void addChaseCamera(GameObject& cart);
    void buildLevelObjects(int mode);
    void buildLevelObject(GameObject& root, int mode, int level);
    // The child waiting at the house and the trigger the cart delivers in.
    void buildDelivery(GameObject& levelObject, int mode, int level);
    // Mode 1: the call, the route's map while Santa waits for it, and the house's beacon.
    void buildCallAndMap(GameObject& levelObject, int mode, int level);
    GameObject& buildCheckpointChain(int mode, int level);
    GameObject& buildRouteSign(int mode, int level, std::shared_ptr<Material>& signMaterial);
    GameObject& buildArrowSet(int mode, int level);
    void buildSantaWalk(GameObject& levelObject, int level);
    void buildDeliveryMoment(GameObject& delivery, GameObject& boy, GameObject& house);
    void wire(const LevelHud& hud);
    void wirePanels(const LevelHud& hud);
    // The callers' names and faces.
    void wireCallers();
    // The clock of the level being played, set from its route in the level file.
    GameObject& buildLevelTimer(const LevelHud& hud);

    Scene& s_;
    const LevelData& data_;
    const TownData& town_;
    LevelManager* level_ = nullptr;
    std::shared_ptr<Material> white_ = material("white", Color::white());
    std::shared_ptr<Material> glow_ = [] {
        auto m = material("glow", Color::white());
        m->unlit = true;
        return m;
    }();
    std::shared_ptr<Material> brakeGlow_ = [] {
        auto m = material("brake_glow", Color::rgb(255, 40, 30));
        m->unlit = true;
        return m;
    }();
    std::shared_ptr<Material> kid_ = material("kid", Color::white());
    std::shared_ptr<Texture> signTexture_ = [] {
        auto t = std::make_shared<Texture>();
        t->name = "route_sign_arrows";
        t->pattern = "arrows";
        t->colorA = Color::rgb(60, 220, 90);
        t->colorB = Color::rgb(20, 40, 30);
        return t;
    }();

    Array<Ref<GameObject>> carts_;
    Array<Ref<Animator>> reindeer_;
    Array<Ref<GameObject>> brakeLights_;
    Array<Ref<GameObject>> levels_[2];
    Array<Ref<GameObject>> chains_[2];
    Array<Ref<GameObject>> signs_[2];
    Array<Ref<GameObject>> arrowSets_[2];
    std::vector<Ref<SantaMove>> santaWalks_;
    Array<Ref<GameObject>> drivers_;      // Santa at the reins of each cart
    std::vector<GameObject*> houses_[2];  // each level's child's house
    // A parking level opens with Santa on foot: the carts stand empty until he boards.
    bool santaWalksFirst_ = Engine::current().store().getInt(keys::kMode) == 2;
    // The level the menu chose (level 0 when the key names none).
    int chosenMode_ = santaWalksFirst_ ? 2 : 1;
    int chosenLevel_ = [this] {
        const int n = Engine::current().store().getInt(chosenMode_ == 2 ? keys::kLevelIndex2 : keys::kLevelIndex);
        return n >= 0 && n < LevelData::kLevelsPerMode ? n : 0;
    }();
};

void LevelSceneBuilder::build() {
    buildEnvironment();
    buildTown();
    buildCarts();

    auto& controller = s_.create("LevelManager");
    level_ = &controller.addComponent<LevelManager>();
    auto& placement = s_.create("SantaPosition");
    placement.addComponent<SantaPosition>();

    buildLevelObjects(1);
    buildLevelObjects(2);
    for (int mode = 1; mode <= 2; ++mode) {
        for (int level = 0; level < LevelData::kLevelsPerMode; ++level) {
            auto& chain = buildCheckpointChain(mode, level);
            std::shared_ptr<Material> signMaterial;
            signs_[mode - 1].push_back(buildRouteSign(mode, level, signMaterial));
            chain.getComponent<PointCollection>()->Sign1 = signMaterial;
            chains_[mode - 1].push_back(chain);
        }
    }
    for (int mode = 1; mode <= 2; ++mode)
        for (int level = 0; level < LevelData::kLevelsPerMode; ++level)
            arrowSets_[mode - 1].push_back(buildArrowSet(mode, level));
    auto& arrows = s_.create("ArrowDirection").addComponent<ArrowDirection>();
    arrows.Arrows = arrowSets_[0];
    arrows.Arrows2 = arrowSets_[1];

    buildTraffic(s_, s_.create("Traffic"), gameTrafficData(), kGroundY);
    auto& cameras = s_.create("Cameras");
    // The camera panel's map, straight down over the town; the map markers frame it on the cart.
    const auto [lo, hi] = townExtent(town_);
    auto& mapCamera = s_.create("MapViewCamera", &cameras);
    mapCamera.transform().localPosition = ground((lo + hi) * 0.5f, kMapMarkerHeight + 100.0f);
    mapCamera.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& map = mapCamera.addComponent<Camera>();
    map.orthographic = true;
    map.orthographicSize = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f + 40.0f;
    map.depth = -1;
    map.fog = false;
    map.farClip = kMapMarkerHeight + 200.0f;

    const LevelHud hud = buildLevelHud(s_, *level_);
    hud.mapView->camera = map;
    buildMapMarkers(map, hud);
    buildFirstLevelHints();
    wire(hud);
}

// The map's markers float high over the roofs: the map cameras look down on them from above,
// while the chase camera's view ends (at its far clip) before it could see anything that high.
void LevelSceneBuilder::buildMapMarkers(Camera& map, const LevelHud& hud) {
    auto& root = s_.create("MapMarkers");
    auto& markers = root.addComponent<MapMarkers>();
    markers.map = map;
    markers.aspect = kMapView.x / kMapView.y;
    markers.height = kMapMarkerHeight;
    auto glowing = [](const char* name, Color c) {
        auto m = material(name, c);
        m->unlit = true;
        return m;
    };
    auto& cart = props::addMesh(s_, &root, "Cart", props::mapCart(), glowing("map_cart", Color::white()), {0, 0, 0});
    markers.cartMarker = cart;
    auto& house =
        props::addMesh(s_, &root, "House", props::mapHouse(), glowing("map_house", Color::white()), {0, 0, 0});
    markers.houseMarker = house;
    auto& gate =
        props::addMesh(s_, &root, "Checkpoint", props::mapCheckpoint(), glowing("map_gate", Color::white()), {0, 0, 0});
    markers.checkpointMarker = gate;
    auto& line = s_.create("Route", &root).addComponent<LineRenderer>();
    line.color = Color::rgb(255, 120, 60);
    line.material = glowing("map_route", Color::white());
    markers.route = line;
    markers.previewPanel = hud.routePreview;
    markers.previewView = hud.routePreviewView;
}

// The first delivery's hints, in a strip at the foot of the screen between the steering and
// the pedals, clear of the map, the call and the clock. Their own canvas keeps them over the
// call; they step aside while a pause or result panel is up.
void LevelSceneBuilder::buildFirstLevelHints() {
    auto& canvas = addCanvas(s_, "HintCanvas", 1);
    // Between the steering and BRAKE, which at the large interface size on a 4:3 screen leave
    // 330 units, and under the call card's buttons: a longer line takes two, its letters smaller.
    auto& strip = addImage(canvas, "FirstLevelHint", Color::rgb(16, 26, 52, 225), kBottom, {0, 4}, {310, 54});
    auto& line = addLabel(strip, "Line", "", type::kBody, Color::rgb(255, 226, 120));
    strip.setActive(false);
    auto& hints = s_.create("FirstLevelHints").addComponent<FirstLevelHints>();
    hints.Panel = strip;
    hints.Line = line;
}

void LevelSceneBuilder::buildEnvironment() {
    auto& env = s_.create("Environment");
    // Christmas Eve after dark: moonlight, a blue haze over the far streets, stars and snow.
    auto& air = env.addComponent<Environment>();
    air.ambient = Color::rgb(104, 114, 150);
    air.fogColor = kNightHaze;
    air.fogStart = 50.0f;
    air.fogEnd = 210.0f;
    auto& moon = env.addComponent<Light>();
    moon.type = LightType::Directional;
    moon.intensity = 0.85f;
    moon.color = Color::rgb(196, 206, 240);
    auto& sky = env.addComponent<NightSky>();
    sky.horizonColor = kNightHaze;
    // Each level has its own sky and snow, the same on every visit.
    const std::uint32_t seed = static_cast<std::uint32_t>(chosenMode_ * 100 + chosenLevel_ + 1);
    sky.seed = seed;
    env.addComponent<SnowFall>().seed = seed;
    // Music under it.
    auto& bg = s_.create("BgSound");
    auto& music = bg.addComponent<AudioSource>();
    music.clip = std::string(sounds::kMusic);
    music.loop = true;
    music.volume = sounds::volumeOf(sounds::kMusic);
    auto& bells = s_.create("JingleBell");
    auto& jingle = bells.addComponent<AudioSource>();
    jingle.clip = std::string(sounds::kJingle);
    jingle.loop = true;
    jingle.volume = sounds::volumeOf(sounds::kJingle);
    bells.setActive(false);
    addSoundCues(s_);
}

void LevelSceneBuilder::buildTown() {
    auto& town = s_.create("Town");
    buildTownScenery(s_, town, town_, kGroundY);
    // Each level's child lives in a house of their own by the end of the route; a parking level
    // marks its bay on the verge in front of it.
    auto& homes = s_.create("ChildrenHouses", &town);
    const auto bayPaint = material("bay_paint", Color::rgb(70, 110, 190));
    const auto bayLine = material("bay_line", Color::rgb(250, 250, 250));
    bayLine->unlit = true;
    for (int mode = 1; mode <= 2; ++mode) {
        for (int level = 0; level < LevelData::kLevelsPerMode; ++level) {
            const LevelRoute& route = data_.route(mode, level);
            const std::string id = std::to_string(mode) + "_" + std::to_string(level);
            TownHouse house;
            house.at = {route.house.x, route.house.y};
            house.heading = route.house.z;
            house.shape = (level + mode) % 4;
            house.colours = (level * 3 + mode) % 4;
            house.lights = true;
            // The lights chase on the house of the child who called; the others shine steady.
            houses_[mode - 1].push_back(
                &addHouse(s_, homes, "House" + id, house, kGroundY, mode == chosenMode_ && level == chosenLevel_));
            if (!route.bay) continue;
            auto& bay = s_.create("Bay" + id, &homes);
            bay.transform().localPosition = ground({route.bay->x, route.bay->y}, 0.02f);
            bay.transform().localRotation = heading(route.bay->z);
            addShape(s_, &bay, "Paint", Primitive::Cube, {0, 0, 0}, {kBayWidth, 0.02f, kBayLength}, bayPaint);
            const float w = kBayWidth * 0.5f, l = kBayLength * 0.5f;
            addShape(s_, &bay, "LineFront", Primitive::Cube, {0, 0.02f, l}, {kBayWidth, 0.02f, 0.3f}, bayLine);
            addShape(s_, &bay, "LineBack", Primitive::Cube, {0, 0.02f, -l}, {kBayWidth, 0.02f, 0.3f}, bayLine);
            addShape(s_, &bay, "LineKerb", Primitive::Cube, {w, 0.02f, 0}, {0.3f, 0.02f, kBayLength}, bayLine);
            // A painted P, read from the road.
            addShape(s_, &bay, "Letter", Primitive::Cube, {-0.4f, 0.02f, 0}, {0.5f, 0.02f, 3.0f}, bayLine);
            addShape(s_, &bay, "LetterTop", Primitive::Cube, {0.15f, 0.02f, 1.25f}, {1.1f, 0.02f, 0.5f}, bayLine);
            addShape(s_, &bay, "LetterMid", Primitive::Cube, {0.15f, 0.02f, 0.25f}, {1.1f, 0.02f, 0.5f}, bayLine);
            addShape(s_, &bay, "LetterSide", Primitive::Cube, {0.7f, 0.02f, 0.75f}, {0.5f, 0.02f, 1.5f}, bayLine);
        }
    }
}

void LevelSceneBuilder::buildCarts() {
    auto& root = s_.create("Carts");
    for (int i = 0; i < kCarts; ++i) buildCart(root, i);
}

void LevelSceneBuilder::buildCart(GameObject& root, int i) {
    auto& cart = s_.create("Cart" + std::to_string(i), &root);
    cart.tag = "Player";
    cart.transform().localPosition = {data_.cartSpot.x, SantaPosition::kStartHeight, data_.cartSpot.y};
    cart.transform().localRotation = heading(data_.cartSpot.z);
    // Santa at the reins; in a parking level he boards only after his walk.
    const CartModel model = addCartModel(s_, cart, i, white_);
    model.driver->setActive(!santaWalksFirst_);
    drivers_.push_back(*model.driver);
    for (GameObject* animal : model.team) {
        reindeer_.push_back(animal->addComponent<Animator>());
        // Idle until the cart first shifts gear, then running with the snow flying.
        auto& dust = props::addMesh(s_, animal, "Dust", props::dust(), white_, {0.0f, 0.0f, -0.6f});
        auto& legs = animal->addComponent<DeerAnimONOFF>();
        legs.Dust = dust;
        addGroundBlob(*animal, {1.5f, 2.6f}, kGroundY, kShadow, true);
    }
    addCartLights(cart, cartLook(i));
    addChaseCamera(cart);
    equipCart(cart, i);
    cart.setActive(false);
    carts_.push_back(cart);
}

void LevelSceneBuilder::addCartLights(GameObject& cart, const CartLook& look) {
    // Its shadow from its back to its front, and its lanterns' light on the snow ahead; the
    // player's own are drawn at every quality.
    auto& shadow = s_.create("Shadow", &cart);
    shadow.transform().localPosition = {0.0f, 0.0f, (look.back + 2.4f) * 0.5f};
    addGroundBlob(shadow, {3.0f, 2.8f - look.back}, kGroundY, kShadow, true);
    auto& pool = s_.create("LanternPool", &cart);
    pool.transform().localPosition = {0.0f, 0.0f, 11.0f};
    addGroundBlob(pool, {7.0f, 10.0f}, kGroundY, Color::rgb(255, 214, 150, 84), true);
    // The package's brake light, found by its tag, and the brake lamps the controller lights.
    auto& brakeGlow = addShape(s_, &cart, "Breaklight", Primitive::Cube, {0, look.brakeHeight, look.back - 0.04f},
                               {1.6f, 0.25f, 0.06f}, brakeGlow_);
    brakeGlow.tag = "Breaklight";
    auto& lamp = s_.create("BrakeLight", &cart);
    lamp.transform().localPosition = {0, look.brakeHeight + 0.1f, look.back - 0.35f};
    auto& light = lamp.addComponent<Light>();
    light.type = LightType::Point;
    light.color = Color::rgb(255, 30, 20);
    light.range = 6.0f;
    light.intensity = 2.0f;
    light.setEnabled(false);
    brakeLights_.push_back(lamp);
}

void LevelSceneBuilder::addChaseCamera(GameObject& cart) {
    auto& view = s_.create("CartCamera", &cart);
    view.tag = "MainCamera";
    view.transform().localPosition = {0.0f, 5.0f, -16.0f};
    view.transform().setLocalEulerAngles({14.0f, 0.0f, 0.0f});
    auto& cam = view.addComponent<Camera>();
    cam.background = Color::rgb(24, 34, 64);
    cam.fieldOfView = 50.0f;
    // Past the fog's end nothing shows anyway; the map's markers, high above, stay unseen.
    cam.farClip = 300.0f;
    view.addComponent<ZarnCarCamera>().playerCar = cart;
}

void LevelSceneBuilder::buildLevelObjects(int mode) {
    auto& root = s_.create(mode == 1 ? "Levels" : "Levels2");
    for (int level = 0; level < LevelData::kLevelsPerMode; ++level) buildLevelObject(root, mode, level);
}

void LevelSceneBuilder::buildLevelObject(GameObject& root, int mode, int level) {
    auto& obj = s_.create("Level" + std::to_string(level), &root);
    buildDelivery(obj, mode, level);
    if (mode == 1)
        buildCallAndMap(obj, mode, level);
    else
        buildSantaWalk(obj, level);
    obj.setActive(false);
    levels_[mode - 1].push_back(obj);
}

void LevelSceneBuilder::buildDelivery(GameObject& levelObject, int mode, int level) {
    const LevelRoute& route = data_.route(mode, level);
    const glm::vec2 last = route.checkpoints.back();
    const glm::vec3 house = route.house;
    // The child waits at the house door; the cart delivers by driving into the trigger
    // round the last checkpoint. The child's controller walks while "Idle" is set.
    auto& delivery = s_.create("DeliveryPoint", &levelObject);
    const auto path = pathOf(mode, level);
    if (route.bay) {
        // In the parking bay: the cart delivers once it pulls into it.
        delivery.transform().localPosition = ground({route.bay->x, route.bay->y});
        delivery.transform().localRotation = heading(route.bay->z);
    } else {
        // Across the road at the last gate, so the delivery begins as the cart passes it.
        delivery.transform().localPosition = ground(last);
        delivery.transform().localRotation = heading(headingOf(path[path.size() - 2], path.back()));
    }
    auto& boy = s_.create("Boy", &delivery);
    const glm::vec2 door = route.bay ? glm::vec2(route.bay->x, route.bay->y) : last;
    boy.transform().setPosition(ground(glm::mix(glm::vec2(house.x, house.y), door, 0.45f)));
    boy.transform().setRotation(heading(house.z));
    auto& figure = boy.addComponent<SkinnedMeshRenderer>();
    figure.mesh = props::child();
    figure.material = kid_;
    addGroundBlob(boy, {1.3f, 1.3f}, kGroundY, kShadow);
    auto& walk = boy.addComponent<Animator>();
    walk.setBool("Idle", false);
    if (route.bay)
        equipDelivery(delivery, {kBayWidth, kBayLength});
    else
        equipDelivery(delivery);
    auto& arrival = delivery.addComponent<TriggerPathComplete>();
    arrival.Boy = walk;
    arrival.Carts = carts_;
    buildDeliveryMoment(delivery, boy, *houses_[mode - 1][static_cast<size_t>(level)]);
}

void LevelSceneBuilder::buildCallAndMap(GameObject& levelObject, int mode, int level) {
    const glm::vec3 house = data_.route(mode, level).house;
    const auto path = pathOf(mode, level);
    auto& call = levelObject.addComponent<LevelPlayScript>();
    // The map of the route, up in a corner while Santa waits for the call: the whole route from
    // straight above, drawn into the framed preview on the canvas.
    auto& mapCam = s_.create("MapCamera", &levelObject);
    glm::vec2 lo = path[0], hi = path[0];
    for (auto p : path) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo = glm::min(lo, glm::vec2(house.x, house.y));
    hi = glm::max(hi, glm::vec2(house.x, house.y));
    mapCam.transform().localPosition = ground((lo + hi) * 0.5f, kMapMarkerHeight + 100.0f);
    mapCam.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& cam = mapCam.addComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = std::max((hi.y - lo.y) * 0.5f, (hi.x - lo.x) * 0.5f / (340.0f / 236.0f)) + 30.0f;
    cam.depth = 2;
    cam.fog = false;
    cam.farClip = kMapMarkerHeight + 200.0f;
    auto& beacon =
        props::addMesh(s_, &levelObject, "LevelComplete", props::beacon(), glow_, ground({house.x, house.y}));
    // The child's house glows on the snow round it, under its column of light.
    addGroundBlob(beacon, {14.0f, 14.0f}, kGroundY, Color::rgb(255, 214, 110, 120), true);
    beacon.setActive(false);
    call.MapCamera = mapCam;
    call.LevelComplete = beacon;
}

// The delivery as the player sees it: the camera turning to the house, the gift in the child's
// hands and the burst of light and confetti it comes with.
void LevelSceneBuilder::buildDeliveryMoment(GameObject& delivery, GameObject& boy, GameObject& house) {
    auto& moment = delivery.addComponent<DeliveryMoment>();
    moment.Delivery = *delivery.getComponent<TriggerPathComplete>();
    moment.House = house;
    moment.Carts = carts_;
    auto& gift = props::addMesh(s_, &boy, "Gift", props::gift(), white_, {0.0f, 0.75f, 0.42f}, 0.0f, glm::vec3(0.42f));
    gift.setActive(false);
    moment.Gift = gift;
    auto& burst = props::addMesh(s_, &delivery, "GiftBurst", props::sparkle(), glow_, {0, 0, 0});
    auto& confetti = burst.addComponent<Confetti>();
    static const std::shared_ptr<Material> paper[] = {glowMaterial("confetti_red", Color::rgb(255, 70, 70)),
                                                      glowMaterial("confetti_gold", Color::rgb(255, 215, 80)),
                                                      glowMaterial("confetti_green", Color::rgb(90, 235, 120)),
                                                      glowMaterial("confetti_blue", Color::rgb(110, 180, 255))};
    for (int i = 0; i < 28; ++i) {
        auto& piece = addShape(s_, &burst, "Piece" + std::to_string(i), Primitive::Cube, {0, 1.2f, 0},
                               {0.4f, 0.04f, 0.28f}, paper[i % 4]);
        confetti.Pieces.push_back(piece);
    }
    burst.setActive(false);
    moment.Burst = burst;
}

// Mode 2 opens with Santa walking from the pavement to his cart: he sets off 5 units behind and
// to the right of the cart's start, facing it, and boards it in a burst of stars.
void LevelSceneBuilder::buildSantaWalk(GameObject& levelObject, int level) {
    const glm::vec3 start = startOf(2, level);
    const glm::vec2 cart{start.x, start.y}, f = forwardOf(start.z), right{f.y, -f.x};
    const glm::vec2 from = cart - f * 3.0f + right * 4.0f;
    auto& walker = s_.create("SantaMove", &levelObject);
    auto& santa = s_.create("Santa", &walker);
    santa.transform().localPosition = ground(from);
    santa.transform().localRotation = heading(headingOf(from, cart));
    auto& figure = santa.addComponent<SkinnedMeshRenderer>();
    figure.mesh = props::santa();
    figure.material = white_;
    addGroundBlob(santa, {1.5f, 1.5f}, kGroundY, kShadow);
    auto& legs = santa.addComponent<Animator>();
    legs.play("Walk");
    auto& effect = props::addMesh(s_, &walker, "Effect", props::sparkle(), glow_, ground(cart));
    effect.setActive(false);
    effect.addComponent<EffectBurst>();
    auto& move = walker.addComponent<SantaMove>();
    move.Santa = legs;
    move.Deja = santa;
    move.EffectPanel = effect;
    move.Carts = carts_;
    move.Seated = drivers_;
    santaWalks_.push_back(move);
}

GameObject& LevelSceneBuilder::buildCheckpointChain(int mode, int level) {
    // A chain's controller sits on the topmost object of its hierarchy: a root of its own.
    auto& chain = s_.create("Route" + std::to_string(mode) + "_" + std::to_string(level));
    auto& points = chain.addComponent<PointCollection>();
    const auto path = pathOf(mode, level);
    auto gateMat = material("checkpoint", Color::rgb(255, 255, 255));
    gateMat->emission = 0.6f;
    for (size_t i = 1; i < path.size(); ++i) {
        auto& cp = props::addMesh(s_, &chain, "Checkpoint" + std::to_string(i - 1), props::gate(), gateMat,
                                  ground(path[i]), headingOf(path[i - 1], path[i]));
        // The arch's gold light on the road under it: the way on reads from afar at night.
        addGroundBlob(cp, {16.0f, 9.0f}, kGroundY, Color::rgb(255, 200, 80, 110), true);
        cp.addComponent<PointCollission>();
        equipCheckpoint(cp);
        points.Points.push_back(cp);
    }
    chain.setActive(false);
    return chain;
}

GameObject& LevelSceneBuilder::buildRouteSign(int mode, int level, std::shared_ptr<Material>& signMaterial) {
    const glm::vec3 start = startOf(mode, level);
    const glm::vec2 f = forwardOf(start.z), right{f.y, -f.x};
    // On the verge to the right, just ahead of the cart.
    const TownRoad* road = roadUnder({start.x, start.y});
    const glm::vec2 onLine = road ? closestOnLine(*road, {start.x, start.y}) : glm::vec2(start.x, start.y);
    const float half = (road ? road->width : 12.0f) * 0.5f;
    const glm::vec2 at = onLine + f * 14.0f + right * (half + 2.5f);
    auto& sign = props::addMesh(s_, nullptr, "RouteSign" + std::to_string(mode) + "_" + std::to_string(level),
                                props::signPost(), white_, ground(at), start.z);
    signMaterial = material("route_sign_" + std::to_string(mode) + "_" + std::to_string(level), Color::white());
    signMaterial->unlit = true;
    signMaterial->setTexture("_MainTex", signTexture_);
    signMaterial->scales["_MainTex"] = {3.0f, 1.0f};
    addShape(s_, &sign, "Board", Primitive::Quad, {0, 4.0f, -0.16f}, {4.4f, 1.6f, 1.0f}, signMaterial);
    sign.setActive(false);
    return sign;
}

GameObject& LevelSceneBuilder::buildArrowSet(int mode, int level) {
    auto& set = s_.create((mode == 1 ? "ArrowSet" : "ArrowSet2_") + std::to_string(level));
    auto arrowMat = material("route_arrow", Color::white());
    arrowMat->unlit = true;
    const auto path = pathOf(mode, level);
    int n = 0;
    // One arrow just ahead of the start and one beside each corner of the route.
    auto addArrow = [&](glm::vec2 p) {
        auto& a = props::addMesh(s_, &set, "Arrow" + std::to_string(n++), props::arrow(), arrowMat, ground(p, 6.0f));
        a.addComponent<ArrowRotation>();
    };
    addArrow(path[0] + glm::normalize(path[1] - path[0]) * 10.0f);
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const float turn = std::fabs(deltaAngle(headingOf(path[i - 1], path[i]), headingOf(path[i], path[i + 1])));
        if (turn > 30.0f) addArrow(path[i]);
    }
    set.setActive(false);
    return set;
}

void LevelSceneBuilder::wire(const LevelHud& hud) {
    LevelManager& lm = *level_;
    wirePanels(hud);
    lm.BrakeLights = brakeLights_;
    lm.Carts = carts_;
    lm.Levels = levels_[0];
    lm.Levels2 = levels_[1];
    lm.ArrowTrigger = chains_[0];
    lm.ArrowQuad = signs_[0];
    lm.ArrowTrigger2 = chains_[1];
    lm.ArrowQuad2 = signs_[1];
    for (auto& walk : santaWalks_) walk->GamePlayPanel = hud.gamePlayPanel;
    wireCallers();
    GameObject& timer = buildLevelTimer(hud);
    lm.timerScript = timer;
    lm.Records = buildBestRun(s_, data_, chosenMode_, chosenLevel_, timer, hud);
}

void LevelSceneBuilder::wirePanels(const LevelHud& hud) {
    LevelManager& lm = *level_;
    lm.CartsAnimal = reindeer_;
    lm.GamePlayPanel = hud.gamePlayPanel;
    lm.SoundOn = hud.soundOn;
    lm.SoundOff = hud.soundOff;
    lm.JingleBell = s_.findPath("JingleBell");
    lm.BgSound = s_.findPath("BgSound");
    lm.callpanel = hud.callPanel;
    lm.LoadingPanel = hud.loadingPanel;
    lm.timeObj = hud.clock;
    lm.CameraPannel = hud.cameraPanel;
    lm.PausePannel = hud.pausePanel;
    lm.Complete_Panel = hud.completePanel;
    lm.OverPanel = hud.overPanel;
    lm.CameraButton = hud.cameraButtons;
    lm.CallingKid = hud.callingKid;
    lm.Levelreward = hud.levelReward;
    lm.TimeReward = hud.timeReward;
    lm.TotalReward = hud.totalReward;
    lm.TimeLeft = hud.timeLeft;
}

void LevelSceneBuilder::wireCallers() {
    LevelManager& lm = *level_;
    lm.KidNames = Array<std::string>{"小明", "小红", "乐乐", "豆豆", "甜甜", "天天", "贝贝", "欢欢"};
    lm.kidMaterial = kid_;
    static constexpr Color kLooks[] = {Color::rgb(250, 215, 190), Color::rgb(230, 190, 160), Color::rgb(200, 150, 110),
                                       Color::rgb(150, 100, 70)};
    for (int i = 0; i < 4; ++i) {
        auto t = std::make_shared<Texture>();
        t->name = "kid_look_" + std::to_string(i);
        t->pattern = "face";
        t->colorA = kLooks[i];
        t->colorB = Color::rgb(40, 30, 30);
        lm.kidsTexture.push_back(t);
    }
}

GameObject& LevelSceneBuilder::buildLevelTimer(const LevelHud& hud) {
    auto& timer = s_.create("LevelTimer");
    auto& clock = timer.addComponent<GameTime>();
    clock.TimeR = hud.clockText;
    clock.Seconds = data_.route(chosenMode_, chosenLevel_).clockSeconds;
    // Its last seconds tick aloud and flash red.
    auto& warning = timer.addComponent<ClockWarning>();
    warning.Clock = clock;
    warning.Label = hud.clockText;
    warning.Backing = *hud.clock->getComponent<Image>();
    auto& ticks = timer.addComponent<AudioSource>();
    ticks.clip = std::string(sounds::kTick);
    ticks.playOnAwake = false;
    timer.setActive(false);
    return timer;
}

// A level file that cannot be used: a plain scene that says so, instead of a broken level.
void buildDataError(Scene& s, const std::string& problem) {
    Engine::current().log().write(LogLevel::Error, "the level scene cannot be built: " + problem);
    addCamera(s, "Main Camera", Color::rgb(40, 20, 30));
    auto& canvas = addCanvas(s, "Canvas");
    addLabel(canvas, "Title", "The level data could not be read", type::kCardTitle, Color::white(), kCenter, {0, 60},
             {1100, 80});
    addLabel(canvas, "Problem", problem, type::kNote, Color::rgb(255, 200, 160), kCenter, {0, -20}, {1200, 120});
}

}  // namespace

void buildLevel(Scene& s) {
    const LevelData* data = nullptr;
    const TownData* town = nullptr;
    try {
        data = &gameLevelData();
        town = &gameTownData();
    } catch (const LevelDataError& e) {
        buildDataError(s, e.what());
        return;
    }
    LevelSceneBuilder(s, *data, *town).build();
}

}  // namespace jc::scenes
