// "MainMenu": a snowy showroom with the seven carts and Santa's house, the menu camera gliding
// between their viewpoints, and the canvas with every page of the menu.
#include "game/menu/collion_enter.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/menu/menu_auto_player.hpp"
#include "game/menu/menu_motion.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/lerp_camera_on_start.hpp"
#include "game/world/light_panal.hpp"
#include "scenes/cart_data.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/level_props.hpp"
#include "scenes/menu_pages.hpp"
#include "scenes/publisher_data.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace jc::scenes {

namespace {

// A viewpoint `from` looking at `at`.
GameObject& viewpoint(Scene& s, GameObject& parent, const std::string& name, glm::vec3 from, glm::vec3 at) {
    auto& p = s.create(name, &parent);
    p.transform().localPosition = from;
    p.transform().lookAt(at);
    return p;
}

// A cart with its team and Santa in the seat, standing at `at` and facing `headingDegrees`.
GameObject& showCart(Scene& s, GameObject& parent, const std::string& name, int cartNo, glm::vec3 at,
                     float headingDegrees, const std::shared_ptr<Material>& paint) {
    auto& cart = s.create(name, &parent);
    cart.transform().localPosition = at;
    cart.transform().localRotation = heading(headingDegrees);
    addCartModel(s, cart, cartNo, paint);
    return cart;
}

// Where the garage's carts stand: a row along x, each turned three-quarters to the camera with
// its team to the left as it comes on view, then turning slowly about its middle.
glm::vec3 garageSpot(int cart) { return {static_cast<float>(cart - 3) * 16.0f, 0.0f, 24.0f}; }
constexpr float kGarageHeading = 240.0f, kGarageTurn = 12.0f;
// How a camera point frames a cart: from `distance` away, looking `pitch` degrees down along
// the heading `yaw`, with the cart's middle `right` and `up` of the picture's middle (shares of
// half the picture's height).
struct CartFrame {
    float distance, pitch, yaw, right, up;
};
// The garage's view: from the cart's front-left side, a little above, far enough that the cart
// turning in full stays in the picture, its middle a little right of and above the picture's,
// where it keeps clear of the card and the hint on the left, the coins above and the tabs below
// on every screen from 4:3 to 20:9.
constexpr CartFrame kGarageFrame{13.3f, 10.0f, 0.0f, 0.2f, 0.25f};
// The main menu's view: the cart low in the middle between the two columns of buttons, Santa's
// house behind it.
constexpr CartFrame kMenuFrame{19.0f, 8.0f, 192.0f, 0.16f, -0.3f};
constexpr float kMenuFieldOfView = 55.0f;
// The view of the pages over the middle of the screen: from between the house and the garage's
// row across the snow and its trees, the house, the main page's cart and every cart of the row
// out of the picture, so nothing behind the pages' cards is half hidden by them.
constexpr glm::vec3 kPagesFrom{10.0f, 4.0f, 0.0f}, kPagesAt{43.0f, 1.0f, -23.0f};

// The camera point (where it stands, what it looks at) framing a cart whose middle is at `middle`.
std::pair<glm::vec3, glm::vec3> cartView(glm::vec3 middle, const CartFrame& f) {
    const float pitch = glm::radians(f.pitch), halfHeight = std::tan(glm::radians(kMenuFieldOfView) * 0.5f);
    const glm::quat yaw = heading(f.yaw);
    const glm::vec3 forward = yaw * glm::vec3(0.0f, -std::sin(pitch), std::cos(pitch)),
                    up = yaw * glm::vec3(0.0f, std::cos(pitch), std::sin(pitch)), right = yaw * glm::vec3(1, 0, 0);
    const glm::vec3 from = middle - forward * f.distance - right * (f.right * halfHeight * f.distance) -
                           up * (f.up * halfHeight * f.distance);
    return {from, from + forward * f.distance};
}
// The middle of a cart standing at `at` facing `headingDegrees`, half its height up.
glm::vec3 cartMiddle(glm::vec3 at, float headingDegrees) {
    return at + heading(headingDegrees) * kCartMiddle + glm::vec3(0.0f, kCartHeight * 0.5f, 0.0f);
}

// The main menu's cart, before Santa's house.
constexpr glm::vec3 kMenuCartSpot{0.0f, 0.0f, -24.0f};
constexpr float kMenuCartHeading = 60.0f;

// The sunlight and the menu's music.
void addLightAndMusic(Scene& s) {
    auto& env = s.create("Environment");
    env.addComponent<Environment>();
    auto& sun = env.addComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = Color::rgb(255, 244, 230);
    auto& music = s.create("BgSound").addComponent<AudioSource>();
    music.clip = std::string(sounds::kMenuMusic);
    music.loop = true;
    music.volume = sounds::volumeOf(sounds::kMenuMusic);
    addSoundCues(s);
}

// Far enough behind the cart that its roof stays under the menu's subtitle on every screen.
constexpr float kHouseZ = -47.0f;

void addHouseAndTrees(Scene& s, GameObject& world, const std::shared_ptr<Material>& white) {
    props::addMesh(s, &world, "House", props::house(1), white, {0, 0, kHouseZ}, 0.0f);
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const int pair = i / 2;  // the trees stand in pairs, one each side
        props::addMesh(
            s, &world, "Tree" + std::to_string(i), props::tree(), white,
            {side * (18.0f + 7.0f * static_cast<float>(pair)), 0.0f, -36.0f + 9.0f * static_cast<float>(pair)});
    }
}

// String lights along the house front, chasing.
void addStringLights(Scene& s, GameObject& world) {
    auto& lights = s.create("Lights", &world);
    auto& chase = lights.addComponent<LightPanal>();
    static const Color kBulbs[] = {Color::rgb(255, 60, 50), Color::rgb(60, 220, 90), Color::rgb(255, 210, 60),
                                   Color::rgb(80, 150, 255)};
    for (int i = 0; i < 12; ++i) {
        auto bulbMat = material("bulb", kBulbs[i % 4]);
        bulbMat->unlit = true;
        auto& bulb = addShape(s, &lights, "Bulb" + std::to_string(i), Primitive::Sphere,
                              {-5.5f + static_cast<float>(i), 5.2f, kHouseZ + 6.4f}, glm::vec3(0.35f), bulbMat);
        chase.LightsChili.push_back(bulb);
    }
}

// The garage's seven carts on their turntables and the main menu's cart, each with the camera
// point that frames it.
void addShowCarts(Scene& s, GameObject& world, MainMenuScript& menu, const std::shared_ptr<Material>& white) {
    auto& carts = s.create("Carts", &world);
    auto& views = s.create("CameraPoints", &world);
    for (int i = 0; i < CartData::kCarts; ++i) {
        auto& cart = showCart(s, carts, "Cart" + std::to_string(i), i, garageSpot(i), kGarageHeading, white);
        auto& turn = cart.addComponent<Turntable>();
        turn.pivot = kCartMiddle;
        turn.degreesPerSecond = kGarageTurn;
        cart.setActive(false);
        menu.MyCarts.push_back(cart);
        const auto [from, at] = cartView(cartMiddle(garageSpot(i), kGarageHeading), kGarageFrame);
        menu.PosCam.push_back(viewpoint(s, views, "PosCam" + std::to_string(i), from, at));
    }
    // The main menu shows the cart driven last, if it is the player's.
    const Store& store = Engine::current().store();
    int chosen = std::clamp(store.getInt(keys::kCartNo), 0, CartData::kCarts - 1);
    if (store.getInt(keys::cartOwned(chosen)) != chosen) chosen = 0;
    menu.MyCarts.push_back(showCart(s, carts, "MenuCart", chosen, kMenuCartSpot, kMenuCartHeading, white));
    const auto [from, at] = cartView(cartMiddle(kMenuCartSpot, kMenuCartHeading), kMenuFrame);
    menu.PosCam.push_back(viewpoint(s, views, "PosCam7", from, at));
    viewpoint(s, views, "PagesView", kPagesFrom, kPagesAt);
}

// The pages over the middle of the screen (the mode and level choice, the two wheels) look at the
// snow, with no cart half hidden behind their cards; the main page takes the camera back to its
// cart and the garage's page to the cart on view.
void addPageViews(Scene& s, MainMenuScript& menu) {
    GameObject* pagesView = s.findPath("Showroom/CameraPoints/PagesView");
    GameObject* dailyPage = s.findPath("Canvas/DailyPanel");
    auto* glide = menu.LerpScript ? menu.LerpScript->getComponent<LerpCameraOnStart>() : nullptr;
    if (!pagesView || !dailyPage || !glide) return;
    const auto lookAt = [&](const Ref<GameObject>& page, const Ref<GameObject>& view) {
        auto& look = page->addComponent<PageView>();
        look.Glide = *glide;
        look.View = view;
    };
    for (const Ref<GameObject>& page : {menu.ModeSelection, menu.LevelSelectionPanel, menu.LevelSelectionPanel2,
                                        menu.SpinPanel, Ref<GameObject>(*dailyPage)})
        lookAt(page, *pagesView);
    lookAt(menu.MenuPanel, menu.PosCam[7]);
    auto& garage = menu.CartSelectionPanel->addComponent<PageView>();
    garage.Glide = *glide;
    for (int i = 0; i < CartData::kCarts; ++i) garage.CartViews.push_back(menu.PosCam[i]);
}

// The camera starts on the main menu's cart and glides to each point the menu chooses.
void addMenuCamera(Scene& s, MainMenuScript& menu) {
    auto& camera = s.create("Main Camera");
    camera.tag = "MainCamera";
    auto& cam = camera.addComponent<Camera>();
    cam.background = Color::rgb(24, 40, 80);
    cam.fieldOfView = kMenuFieldOfView;
    camera.transform().localPosition = menu.PosCam[7]->transform().position();
    camera.transform().localRotation = menu.PosCam[7]->transform().rotation();
    auto& glide = camera.addComponent<LerpCameraOnStart>();
    glide.Speed = 2.5f;
    menu.LerpScript = camera;
}

void buildShowroom(Scene& s, MainMenuScript& menu) {
    addLightAndMusic(s);
    auto& world = s.create("Showroom");
    auto groundMat = snowGround(30.0f);
    addShape(s, &world, "Ground", Primitive::Plane, {0, 0, 0}, {40.0f, 1.0f, 40.0f}, groundMat);
    auto white = material("white", Color::white());
    addHouseAndTrees(s, world, white);
    addStringLights(s, world);
    addShowCarts(s, world, menu, white);
    addMenuCamera(s, menu);
}

// A data file that cannot be used (the carts, the publisher's settings): a plain scene that says
// so, instead of a garage without carts.
void buildDataError(Scene& s, const std::string& title, const std::string& problem) {
    Engine::current().log().write(LogLevel::Error, "the menu cannot be built: " + problem);
    addCamera(s, "Main Camera", Color::rgb(40, 20, 30));
    auto& canvas = addCanvas(s, "Canvas");
    addLabel(canvas, "Title", title, type::kCardTitle, Color::white(), kCenter, {0, 60}, {1100, 80});
    addLabel(canvas, "Problem", problem, type::kNote, Color::rgb(255, 200, 160), kCenter, {0, -20}, {1200, 120});
}

}  // namespace

void buildMainMenu(Scene& s, const GameSettings& settings) {
    const CartData* carts = nullptr;
    try {
        carts = &gameCartData();
    } catch (const CartDataError& e) {
        buildDataError(s, "The cart data could not be read", e.what());
        return;
    }
    try {
        gamePublisherData();
    } catch (const PublisherDataError& e) {
        buildDataError(s, "The publisher's settings could not be read", e.what());
        return;
    }
    auto& controller = s.create("MainMenuScript");
    auto& menu = controller.addComponent<MainMenuScript>();
    auto& dailyObject = s.create("DailyWheel");
    // The pointer's trigger stands at the top of the daily wheel's ring (see buildMenuPages).
    dailyObject.transform().localPosition = {0.0f, 1002.0f, 0.0f};
    auto& pointer = dailyObject.addComponent<BoxCollider>();
    pointer.isTrigger = true;
    pointer.size = glm::vec3(0.3f);
    auto& daily = dailyObject.addComponent<CollionEnter>();
    daily.spinhandler = dailyObject;
    MenuAutoPlayer* autoplay = settings.autoplay ? &s.create("MenuAutoPlayer").addComponent<MenuAutoPlayer>() : nullptr;

    buildShowroom(s, menu);
    MenuPageOptions options;
    options.domestic = settings.bridge.Locale_area != gnhw::EN;
    buildMenuPages(s, menu, daily, *carts, options, autoplay);
    addPageViews(s, menu);
}

}  // namespace jc::scenes
