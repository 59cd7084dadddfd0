// The world of the classic scene: the town with the delivery routes of the classic list, the
// driven cart, the level objects with their calls and houses, the checkpoint chains, gifts and
// arrow sets, the showroom of the garage and the cart shop, and the cameras of the menu pages.
#include "game/classic/drive_cart_look.hpp"
#include "game/classic/main_menu_code.hpp"
#include "game/level/level_play_script.hpp"
#include "game/level/trigger_path_complete.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/arrow_rotation.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/point_collission.hpp"
#include "game/world/santa_position.hpp"
#include "game/world/zarn_car_camera.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/classic_parts.hpp"
#include "scenes/level_data.hpp"
#include "scenes/level_physics.hpp"
#include "scenes/level_props.hpp"
#include "scenes/scene_kit.hpp"

#include <algorithm>
#include <cmath>

namespace jc::scenes::classic {

namespace {

constexpr float kFloor = -0.3f;  // the ground, just under the carts' start height
constexpr float kRoad = 12.0f;

glm::vec3 onGround(glm::vec2 p, float lift = 0.0f) { return {p.x, kFloor + lift, p.y}; }

float travelHeading(glm::vec2 from, glm::vec2 to) { return glm::degrees(std::atan2(to.x - from.x, to.y - from.y)); }

class WorldBuilder {
public:
    WorldBuilder(Scene& s, const LevelData& data) : s_(s), data_(data) {}

    World build() {
        buildSky();
        buildKidLooks();
        for (int k = 0; k < kLevels(); ++k) routes_.push_back(route(k));
        buildTown();
        buildPlayerCart();
        for (int k = 0; k < kLevels(); ++k) buildLevel(k);
        buildArrows();
        buildShowroom();
        buildWorkshop();
        return std::move(w_);
    }

private:
    // Position k of the classic list drives delivery route k from its start.
    static int kLevels() { return LevelData::kLevelsPerMode; }
    std::vector<glm::vec2> route(int k) const {
        glm::vec2 start{data_.cartSpot.x, data_.cartSpot.y};
        if (auto p = SantaPosition::startPoint(1, k)) start = {p->x, p->z};
        std::vector<glm::vec2> path{start};
        for (glm::vec2 c : data_.route(1, k).checkpoints) path.push_back(c);
        return path;
    }

    void buildSky();
    void buildKidLooks();
    void buildTown();
    void buildPlayerCart();
    void buildLevel(int k);
    void buildDelivery(GameObject& level, const LevelRoute& r, glm::vec2 door);
    void buildCall(GameObject& level, const std::vector<glm::vec2>& path, glm::vec2 house);
    void buildGift(int k, const LevelRoute& r, glm::vec2 door);
    void buildChain(int k, const std::vector<glm::vec2>& path);
    void buildArrows();
    void buildShowroom();
    void buildWorkshop();
    GameObject& cartModel(GameObject* parent, const std::string& name, int cart, glm::vec3 at, float facing);
    Camera& pageCamera(const std::string& name, glm::vec3 at, glm::vec3 lookAt, float fov, int depth);

    Scene& s_;
    const LevelData& data_;
    World w_;
    std::vector<std::vector<glm::vec2>> routes_;
    Ref<GameObject> levelsRoot_;
    std::shared_ptr<Material> plain_ = material("classic_plain", Color::white());
};

void WorldBuilder::buildSky() {
    auto& env = s_.create("Environment");
    env.addComponent<Environment>();
    auto& sun = env.addComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = Color::rgb(255, 240, 225);
    auto& music = env.addComponent<AudioSource>();
    music.clip = std::string(sounds::kMusic);
    music.loop = true;
    music.volume = 0.6f;
    w_.environment = env;
}

// The children's looks, one drawn for each level.
void WorldBuilder::buildKidLooks() {
    w_.kid = material("classic_kid", Color::white());
    constexpr Color skins[] = {Color::rgb(252, 218, 192), Color::rgb(232, 192, 160), Color::rgb(198, 146, 108),
                               Color::rgb(146, 98, 68)};
    for (int i = 0; i < 4; ++i) {
        auto look = std::make_shared<Texture>();
        look->name = "classic_kid_" + std::to_string(i);
        look->pattern = "face";
        look->colorA = skins[i];
        look->colorB = Color::rgb(50, 34, 30);
        w_.kidLooks.push_back(look);
    }
}

void WorldBuilder::buildTown() {
    auto& town = s_.create("Town");
    // Snow over every route and the showroom, with room to spare.
    glm::vec2 routesLo = routes_[0][0], routesHi = routesLo;
    for (const auto& path : routes_)
        for (glm::vec2 p : path) {
            routesLo = glm::min(routesLo, p);
            routesHi = glm::max(routesHi, p);
        }
    w_.routesLo = routesLo;
    w_.routesHi = routesHi;
    const glm::vec2 showroom{MainMenuCode::kForwardExitX, MainMenuCode::kLineZ};
    glm::vec2 lo = glm::min(routesLo, showroom), hi = glm::max(routesHi, showroom);
    lo -= glm::vec2(200.0f);
    hi += glm::vec2(200.0f);
    auto snow = snowGround(50.0f);
    const glm::vec2 mid = (lo + hi) * 0.5f, span = hi - lo;
    addShape(s_, &town, "Snow", Primitive::Plane, onGround(mid, -0.02f), {span.x / 10.0f, 1.0f, span.y / 10.0f}, snow);

    auto asphalt = material("classic_road", Color::rgb(64, 66, 76));
    auto paint = material("classic_road_line", Color::rgb(245, 235, 205));
    auto& roads = s_.create("Roads", &town);
    auto& houses = s_.create("Houses", &town);
    auto& trees = s_.create("Trees", &town);
    int piece = 0, tree = 0;
    for (int k = 0; k < kLevels(); ++k) {
        const auto& path = routes_[static_cast<size_t>(k)];
        for (size_t i = 1; i < path.size(); ++i) {
            const glm::vec2 a = path[i - 1], b = path[i], centre = (a + b) * 0.5f;
            const float length = glm::distance(a, b);
            if (length < 0.05f) continue;
            const float h = travelHeading(a, b);
            const std::string n = std::to_string(piece++);
            // Longer by a road's width, so the pieces overlap at the corners.
            addShape(s_, &roads, "Road" + n, Primitive::Cube, onGround(centre, 0.012f), {kRoad, 0.02f, length + kRoad},
                     asphalt, h);
            addShape(s_, &roads, "Stripe" + n, Primitive::Cube, onGround(centre, 0.03f), {0.35f, 0.02f, length * 0.75f},
                     paint, h);
            if (length > 40.0f && piece % 2 == 0) {
                const glm::vec2 side = glm::vec2(std::cos(glm::radians(h)), -std::sin(glm::radians(h)));
                props::addMesh(s_, &trees, "Tree" + std::to_string(tree++), props::tree(), plain_,
                               onGround(centre + side * (kRoad * 0.5f + 6.0f)));
            }
        }
        const glm::vec3 house = data_.route(1, k).house;
        props::addMesh(s_, &houses, "House" + std::to_string(k), props::house(k % 4), plain_,
                       onGround({house.x, house.y}), house.z);
    }
}

GameObject& WorldBuilder::cartModel(GameObject* parent, const std::string& name, int cart, glm::vec3 at, float facing) {
    auto& model = s_.create(name, parent);
    model.transform().localPosition = at;
    model.transform().localRotation = heading(facing);
    addCartModel(s_, model, cart, plain_);
    return model;
}

void WorldBuilder::buildPlayerCart() {
    // Level position 0 starts where the cart stands.
    const glm::vec3 spot = data_.cartSpot;
    auto& cart = s_.create("PlayerCart");
    cart.transform().localPosition = {spot.x, SantaPosition::kStartHeight, spot.y};
    cart.transform().localRotation = heading(spot.z);
    cart.tag = "Player";
    auto& brake = addShape(s_, &cart, "Breaklight", Primitive::Cube, {0, 0.9f, -2.05f}, {1.6f, 0.25f, 0.06f}, [] {
        auto m = material("classic_brake", Color::rgb(255, 45, 35));
        m->unlit = true;
        return m;
    }());
    brake.tag = "Breaklight";
    // The model of every cart rides along; the one the garage chose shows.
    auto& look = cart.addComponent<DriveCartLook>();
    look.brakeLight = brake;
    for (int c = 0; c < kCarts; ++c) {
        auto& model = s_.create("Look" + std::to_string(c), &cart);
        for (GameObject* animal : addCartModel(s_, model, c, plain_).team)
            w_.reindeer.push_back(animal->addComponent<Animator>());
        model.setActive(c == 0);
        look.looks.push_back(model);
        look.brakeSpots.push_back({0.0f, cartLook(c).brakeHeight, cartLook(c).back - 0.04f});
    }
    w_.driveLook = look;
    auto& eye = s_.create("ChaseCamera", &cart);
    // The drive's main camera: the route arrows, which hang at its height, shrink away near it.
    eye.tag = "MainCamera";
    eye.transform().localPosition = {0.0f, 6.0f, -13.0f};
    eye.transform().setLocalEulerAngles({13.0f, 0.0f, 0.0f});
    auto& cam = eye.addComponent<Camera>();
    cam.fieldOfView = 58.0f;
    cam.background = Color::rgb(26, 36, 70);
    eye.addComponent<ZarnCarCamera>().playerCar = cart;
    equipCart(cart, 0);
    w_.playerCart = cart;
}

void WorldBuilder::buildLevel(int k) {
    if (k == 0) levelsRoot_ = &s_.create("Levels");
    const auto& path = routes_[static_cast<size_t>(k)];
    const LevelRoute& r = data_.route(1, k);
    auto& level = s_.create("Level" + std::to_string(k), levelsRoot_.get());
    buildDelivery(level, r, path.back());
    buildCall(level, path, {r.house.x, r.house.y});
    level.setActive(false);
    w_.levels.push_back(level);
    buildGift(k, r, path.back());
    buildChain(k, path);
}

// The child's house: the delivery trigger spans the road at the last checkpoint.
void WorldBuilder::buildDelivery(GameObject& level, const LevelRoute& r, glm::vec2 door) {
    const glm::vec2 house{r.house.x, r.house.y};
    auto& delivery = s_.create("DeliveryPoint", &level);
    delivery.transform().localPosition = onGround(door);
    auto& trigger = delivery.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {kRoad, 6.0f, 8.0f};
    trigger.center = {0.0f, 3.0f, 0.0f};
    auto& boy = s_.create("Boy", &delivery);
    boy.transform().setPosition(onGround(glm::mix(house, door, 0.4f)));
    boy.transform().localRotation = heading(r.house.z);
    auto& figure = boy.addComponent<SkinnedMeshRenderer>();
    figure.mesh = props::child();
    figure.material = w_.kid;
    auto& boyAnim = boy.addComponent<Animator>();
    boyAnim.setBool("Idle", true);
    auto& arrival = delivery.addComponent<TriggerPathComplete>();
    arrival.Boy = boyAnim;
    arrival.Carts = Array<Ref<GameObject>>{w_.playerCart};
}

// The call, with the route's map up in a corner until it is answered: the route and the house
// from straight above, drawn into the framed preview on the gameplay canvas (kRoutePicture).
void WorldBuilder::buildCall(GameObject& level, const std::vector<glm::vec2>& path, glm::vec2 house) {
    auto& call = level.addComponent<LevelPlayScript>();
    auto& map = s_.create("MapCamera", &level);
    glm::vec2 lo = house, hi = house;
    for (glm::vec2 p : path) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    map.transform().localPosition = onGround((lo + hi) * 0.5f, 150.0f);
    map.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& mapView = map.addComponent<Camera>();
    mapView.orthographic = true;
    mapView.orthographicSize =
        std::max((hi.y - lo.y) * 0.5f, (hi.x - lo.x) * 0.5f * kRoutePicture.y / kRoutePicture.x) + 30.0f;
    // Where it would draw were its picture not shown: the preview's corner.
    mapView.viewport = {0.015f, 0.6f, 0.27f, 0.37f};
    mapView.depth = 3;
    mapView.fog = false;
    w_.routeCameras.push_back(mapView);
    auto glow = material("classic_beacon", Color::rgb(255, 230, 120));
    glow->unlit = true;
    auto& beacon = props::addMesh(s_, &level, "LevelComplete", props::beacon(), glow, onGround(house));
    beacon.setActive(false);
    call.MapCamera = map;
    call.LevelComplete = beacon;
}

// The gift waiting at the door, shown when the call is answered.
void WorldBuilder::buildGift(int k, const LevelRoute& r, glm::vec2 door) {
    const glm::vec2 house{r.house.x, r.house.y};
    auto giftPaper = material("classic_gift", Color::rgb(210, 30, 50));
    auto& gift = addShape(s_, nullptr, "Gift" + std::to_string(k), Primitive::Cube,
                          onGround(glm::mix(house, door, 0.6f), 0.6f), {1.2f, 1.2f, 1.2f}, giftPaper, r.house.z);
    addShape(s_, &gift, "Ribbon", Primitive::Cube, {0, 0, 0}, {1.05f, 1.05f, 0.2f},
             material("classic_ribbon", Color::rgb(250, 215, 60)));
    gift.setActive(false);
    w_.gifts.push_back(gift);
}

// The checkpoint chain is a root of its own: its gates find it as their topmost object.
void WorldBuilder::buildChain(int k, const std::vector<glm::vec2>& path) {
    auto& chain = s_.create("Checkpoints" + std::to_string(k));
    auto& points = chain.addComponent<PointCollection>();
    auto sign = material("classic_sign_" + std::to_string(k), Color::white());
    points.Sign1 = sign;
    auto gateColour = material("classic_gate", Color::rgb(120, 255, 160));
    gateColour->emission = 0.5f;
    for (size_t i = 1; i < path.size(); ++i) {
        auto& gate = props::addMesh(s_, &chain, "Checkpoint" + std::to_string(i - 1), props::gate(), gateColour,
                                    onGround(path[i]), travelHeading(path[i - 1], path[i]));
        gate.addComponent<PointCollission>();
        equipCheckpoint(gate);
        points.Points.push_back(gate);
    }
    chain.setActive(false);
    w_.chains.push_back(chain);
}

void WorldBuilder::buildArrows() {
    auto& arrows = s_.create("Arrows");
    arrows.tag = "Arrows";
    auto paint = material("classic_arrow", Color::rgb(255, 210, 60));
    paint->unlit = true;
    for (int k = 0; k < kLevels(); ++k) {
        const auto& path = routes_[static_cast<size_t>(k)];
        auto& set = s_.create("ArrowSet" + std::to_string(k), &arrows);
        // One above the road just ahead of the start, and one at every turn of the route.
        std::vector<glm::vec2> spots{path[0] + glm::normalize(path[1] - path[0]) * 12.0f};
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            const float turn = deltaAngle(travelHeading(path[i - 1], path[i]), travelHeading(path[i], path[i + 1]));
            if (std::fabs(turn) > 30.0f) spots.push_back(path[i]);
        }
        for (size_t i = 0; i < spots.size(); ++i) {
            auto& a =
                props::addMesh(s_, &set, "Arrow" + std::to_string(i), props::arrow(), paint, onGround(spots[i], 6.5f));
            a.addComponent<ArrowRotation>();
        }
        set.setActive(false);
        w_.arrowSets.push_back(set);
    }
}

// The menu's cameras draw over the cart's own; a page's camera over the town behind the menu.
Camera& WorldBuilder::pageCamera(const std::string& name, glm::vec3 at, glm::vec3 lookAt, float fov, int depth) {
    auto& eye = s_.create(name);
    eye.transform().localPosition = at;
    eye.transform().lookAt(lookAt);
    auto& cam = eye.addComponent<Camera>();
    cam.depth = depth;
    cam.fieldOfView = fov;
    cam.background = Color::rgb(26, 36, 70);
    return cam;
}

// Set B's line: every cart of the garage stands on it, the one on view at its centre.
void WorldBuilder::buildShowroom() {
    using M = MainMenuCode;
    auto& room = s_.create("Showroom");
    auto stage = material("classic_stage", Color::rgb(60, 70, 110));
    addShape(s_, &room, "Stage", Primitive::Cylinder, {M::kCentreX, kFloor, M::kLineZ}, {16.0f, 0.35f, 16.0f}, stage);
    auto& carts = s_.create("Carts", &room);
    for (int c = 0; c < kCarts; ++c) {
        auto& model = cartModel(&carts, "Cart" + std::to_string(c), c, {M::kCentreX, M::kLineY, M::kLineZ}, -90.0f);
        // The garage opens on cart 4, as the menu does at every start.
        model.setActive(c == 4);
        w_.showroomCarts.push_back(model);
    }
    w_.showroom = carts;
    // The cart on view stands right of the picture's centre, beside the garage's card.
    w_.showroomCamera = pageCamera("ShowroomCamera", {M::kCentreX - 7.0f, 6.0f, M::kLineZ - 21.0f},
                                   {M::kCentreX - 7.0f, 1.0f, M::kLineZ}, 45.0f, 6);
}

// Set A's display: one model at a time on the workshop floor beside the showroom.
void WorldBuilder::buildWorkshop() {
    const glm::vec3 spot{205.0f, 0.4f, 40.0f};
    auto& shop = s_.create("Workshop");
    addShape(s_, &shop, "Floor", Primitive::Cylinder, {spot.x, kFloor, spot.z}, {14.0f, 0.35f, 14.0f},
             material("classic_workshop", Color::rgb(110, 70, 50)));
    for (int c = 0; c < kCarts; ++c) {
        auto& model = cartModel(&shop, "MyCart" + std::to_string(c), c, spot, 120.0f);
        model.setActive(false);
        w_.workshopCarts.push_back(model);
    }
    w_.workshop = shop;
    w_.workshopCamera =
        pageCamera("WorkshopCamera", spot + glm::vec3(-6.0f, 6.0f, -20.0f), spot + glm::vec3(-6.0f, 1.0f, 0), 45.0f, 6);
    // The town behind the main page: the first route seen from above its start.
    const glm::vec2 from = routes_[1][0];
    w_.townCamera =
        pageCamera("TownCamera", onGround(from + glm::vec2(30.0f, -40.0f), 28.0f), onGround(from, 0.0f), 55.0f, 5);
}

}  // namespace

World buildWorld(Scene& s, const LevelData& data) { return WorldBuilder(s, data).build(); }

}  // namespace jc::scenes::classic
