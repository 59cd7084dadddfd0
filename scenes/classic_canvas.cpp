// The two canvases of the classic scene. The menu canvas: the main page, the level list, the
// garage (display set B), the cart shop (display set A), the claim, rating and exit questions
// and the loading panel. The gameplay canvas: the driving controls, the clock, the call, the
// map, and the pause, failed, complete, house-ad and loading panels; the level controller sits
// on it, so showing it starts the level.
#include "game/classic/classic.hpp"
#include "game/level/game_time.hpp"
#include "game/level/handed_layout.hpp"
#include "game/state/picture_names.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/camera_preview.hpp"
#include "game/world/santa_position.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/classic_parts.hpp"
#include "scenes/publisher_data.hpp"
#include "scenes/scene_kit.hpp"

#include <algorithm>

namespace jc::scenes::classic {

namespace {

using namespace palette;

// A button that first changes the page, then runs `method` of `target` (if any).
Button& pageButton(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                   glm::vec2 pos, glm::vec2 size, std::initializer_list<GameObject*> hide,
                   std::initializer_list<GameObject*> show, Color color = kRed) {
    Button& b = addButton(parent, name, caption, anchor, pos, size, nullptr, "", {}, color);
    auto& sw = b.gameObject().addComponent<PageSwitch>();
    for (GameObject* g : hide) sw.hide.push_back(g);
    for (GameObject* g : show) sw.show.push_back(g);
    b.bind(sw, "Switch");
    return b;
}

GameObject& card(GameObject& parent, const std::string& title, glm::vec2 size) {
    return addCard(parent, title, size, "Title");
}

Slider& statBar(GameObject& parent, const std::string& name, float y) {
    addLabel(parent, name + "Label", name, type::kBody, Color::white(), kLeft, {30, y}, {170, 36}).alignment =
        TextAnchor::MiddleLeft;
    auto& bar = addRect(parent, name, kLeft, {220, y}, {300, 22});
    auto& s = bar.addComponent<Slider>();
    s.interactable = false;
    return s;
}

// A gold coin at the left of a label.
GameObject& coinIcon(GameObject& parent, glm::vec2 at) {
    auto& icon = addImage(parent, "Icon", Color::white(), kLeft, at, {40, 40}, std::string(pictures::kCoin));
    icon.getComponent<Image>()->raycastTarget = false;
    return icon;
}

std::string priceCaption(int cart) { return "BUY " + std::to_string(kCartPrices[cart]); }

// Builds the menu canvas page by page. The pages are made empty first, so that the buttons
// of any page can name any other; each step then fills one.
struct MenuCanvasBuilder {
    MainMenuCode& menu;
    const World& world;
    GameObject& canvas;
    GameObject& main;
    GameObject& levelsPage;
    GameObject& garage;
    GameObject& shop;
    GameObject& claim;
    GameObject& rate;
    GameObject& exitQuestion;
    GameObject* counterCoin = nullptr;

    void mainPage();
    void levelList();
    void garageSetB();
    void shopSetA();
    void questions();
};

// The buttons with an icon beside their word are wide enough for the Chinese words on one line.
void MenuCanvasBuilder::mainPage() {
    Button& play = pageButton(main, "Play", "PLAY", kCenter, {0, 40}, {320, 110}, {&main}, {&levelsPage}, kGreen);
    play.bind(menu, "clickSound");
    Button& toGarage =
        pageButton(main, "Garage", "GARAGE", kCenter, {-180, -100}, {300, 90}, {&main}, {&garage}, kBlue);
    toGarage.bind(menu, "ShowCartOnView");
    Button& toShop = pageButton(main, "Shop", "CART SHOP", kCenter, {180, -100}, {300, 90}, {&main}, {&shop}, kBlue);
    toShop.bind(menu, "StartCartSet");
    Button& rateButton = pageButton(main, "Rate", "RATE US", kBottomLeft, {150, 70}, {260, 80}, {}, {&rate}, kGrey);
    rateButton.bind(menu, "RateUs");
    menu.Ratebutton = rateButton;
    menu.RateUsText = rateButton.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
    Button& exitButton =
        pageButton(main, "Exit", "EXIT", kBottomRight, {-130, 70}, {240, 80}, {}, {&exitQuestion}, kGrey);
    exitButton.bind(menu, "Exit");
    menu.soundOn =
        addButton(main, "SoundOn", "SOUND ON", kBottomLeft, {430, 70}, {220, 80}, &menu, "SoundOff", {}, kGreen)
            .gameObject();
    menu.soundOff =
        addButton(main, "SoundOff", "SOUND OFF", kBottomLeft, {430, 70}, {220, 80}, &menu, "SoundOn", {}, kGrey)
            .gameObject();
    Button& spin = addButton(main, "Spin", "FREE COINS", kLeft, {40, 120}, {300, 80}, &menu, "ClamPanalFun", {}, kGold);
    menu.Spinbtn = spin.gameObject();
    auto& coins = addImage(canvas, "Coins", Color::rgb(0, 0, 0, 120), kTopRight, {-150, -55}, {240, 64});
    counterCoin = &coinIcon(coins, {34, 0});
    auto& total = addLabel(coins, "TotalSP", "0", type::kFigure, kGoldText, kCenter, {24, 0}, {170, 56});
    menu.SCTotalText = total;
}

// Position k opens with the lock off once "Levels" reaches it. The loading panel follows it.
void MenuCanvasBuilder::levelList() {
    auto& listCard = card(levelsPage, "Choose a delivery", {1080, 560});
    auto& grid = addRect(listCard, "Levels", kCenter, {0, -20}, {1000, 400});
    menu.Levels = grid;
    const int levels = world.levels.size();
    for (int k = 0; k < levels; ++k) {
        const int col = k % 7, row = k / 7;
        Button& b = addButton(grid, "Level" + std::to_string(k), "", kCenter,
                              {-420.0f + 140.0f * static_cast<float>(col), 150.0f - 112.0f * static_cast<float>(row)},
                              {118, 100}, &menu, "SelectLevel", k, kRed);
        b.bind(menu, "Play");
        b.interactable = false;
        // The lock is the button's first child; the number stays readable over it.
        GameObject& button = b.gameObject();
        addImage(button, "Lock", Color::rgb(16, 16, 26, 190)).getComponent<Image>()->raycastTarget = false;
        addLabel(button, "Text", std::to_string(k + 1), type::kCardTitle, Color::white()).bold = true;
        button.addComponent<Animator>().setEnabled(false);
        button.addComponent<ButtonPulse>();
    }
    pageButton(listCard, "Back", "BACK", kBottomLeft, {30, 20}, {180, 70}, {&levelsPage}, {&main}, kGrey)
        .bind(menu, "SpTotal");
    auto& loading = addPanel(canvas, "LoadingPanel", false, Color::rgb(10, 18, 40, 240));
    addLabel(loading, "Text", "Loading…", type::kHeading, Color::white());
    menu.LoadingPannel = loading;
}

// The garage, display set B, with its question before a cart is bought.
void MenuCanvasBuilder::garageSetB() {
    auto& showCard = addImage(garage, "Info", kCard, kLeft, {40, 0}, {560, 480});
    addLabel(showCard, "Title", "GARAGE", type::kCardTitle, kGoldText, kTop, {0, -20}, {560, 60}).bold = true;
    auto& price = addLabel(showCard, "Price", "", type::kCardTitle, Color::white(), kTop, {40, -100}, {460, 60});
    coinIcon(price.gameObject(), {-10, 0});
    menu.CartPriceText = price;
    menu.Acccleration = statBar(showCard, "Acceleration", 30);
    menu.Speed = statBar(showCard, "Speed", -20);
    menu.Handling = statBar(showCard, "Handling", -70);
    menu.BackBtn =
        addButton(garage, "Previous", "<", kBottomRight, {-560, 150}, {110, 100}, &menu, "Next", false, kBlue);
    menu.nextBtn = addButton(garage, "Next", ">", kBottomRight, {-60, 150}, {110, 100}, &menu, "Next", true, kBlue);
    menu.BuyCart =
        addButton(showCard, "Buy", "BUY", kBottom, {-140, 30}, {220, 80}, &menu, "BuyCartQuestion", {}, kGreen)
            .gameObject();
    menu.Cart1buy = addButton(showCard, "BuyVixen", priceCaption(kCarts - 2), kBottom, {-130, 30}, {240, 80}, &menu,
                              "BuyCartQuestion", {}, kGreen)
                        .gameObject();
    menu.CartBuy = addButton(showCard, "BuySpencer", priceCaption(kCarts - 1), kBottom, {-130, 30}, {240, 80}, &menu,
                             "BuyCartQuestion", {}, kGreen)
                       .gameObject();
    // The garage opens on the free first cart: SELECT shows, each buy button only on a cart for sale.
    for (GameObject* buy : {menu.BuyCart.get(), menu.Cart1buy.get(), menu.CartBuy.get()}) buy->setActive(false);
    Button& selectB =
        pageButton(showCard, "Select", "SELECT", kBottom, {150, 30}, {220, 80}, {&garage}, {&levelsPage}, kRed);
    selectB.bind(*world.driveLook, "Choose");
    menu.SelectCart = selectB.gameObject();
    Button& garageBack =
        pageButton(garage, "Back", "BACK", kBottomLeft, {110, 50}, {180, 70}, {&garage}, {&main}, kGrey);
    garageBack.bind(menu, "RESettCartSet");
    garageBack.bind(menu, "SpTotal");
    menu.Carts = world.showroom;
    for (int c = 0; c < kCarts; ++c) menu.CartsPrice.push_back(kCartPrices[c]);
    // Buying a cart: the coins go only on YES.
    auto& cartQuestion = addPanel(canvas, "CartQuestion", false, kDim);
    menu.CartQuestion = cartQuestion;
    menu.CartQuestionText = addCartQuestion(card(cartQuestion, "BUY THIS CART?", {620, 340}), menu, "YesBuyCart",
                                            "BackCartQuest", kCartPrices[1]);
}

// The cart shop, display set A: carts 1 and 2 are sold here.
void MenuCanvasBuilder::shopSetA() {
    for (int c = 0; c < kCarts; ++c) {
        auto& details = addImage(shop, "Details" + std::to_string(c), kCard, kLeft, {40, 40}, {560, 300});
        addLabel(details, "Name", kCartNames[c], type::kCardTitle, kGoldText, kTop, {0, -30}, {520, 60}).bold = true;
        addLabel(details, "About", c == 0 ? "Santa's own sleigh, always yours." : "A sleigh for the long nights.",
                 type::kBody, Color::white(), kCenter, {0, 10}, {520, 60});
        details.setActive(false);
        menu.CartsDetails.push_back(details);
        GameObject* offer = nullptr;
        if (c == 1 || c == 2) {
            offer = &addButton(shop, "Buy" + std::to_string(c),
                               "BUY " + std::to_string(c == 1 ? MainMenuCode::kCart1Price : MainMenuCode::kCart2Price),
                               kBottomLeft, {40, 150}, {300, 86}, &menu, c == 1 ? "UnlockCartsNew" : "UnlockCartsNew2",
                               {}, kGreen)
                         .gameObject();
        } else {
            // Cart 0 is always owned; the others are sold in the garage.
            offer =
                &addImage(shop, "Buy" + std::to_string(c), Color::rgb(0, 0, 0, 150), kBottomLeft, {40, 150}, {300, 86});
            if (c != 0) addLabel(*offer, "Text", "SOLD IN THE GARAGE", type::kBody, Color::white());
        }
        offer->setActive(false);
        menu.buy.push_back(offer);
    }
    Button& selectA =
        pageButton(shop, "Select", "SELECT", kBottomLeft, {360, 150}, {220, 86}, {&shop}, {&levelsPage}, kRed);
    selectA.bind(*world.driveLook, "Choose");
    menu.SelectBtn = selectA.gameObject();
    addButton(shop, "Previous", "<", kBottomRight, {-560, 150}, {110, 100}, &menu, "PreviousCart", {}, kBlue);
    addButton(shop, "Next", ">", kBottomRight, {-60, 150}, {110, 100}, &menu, "NextCart", {}, kBlue);
    pageButton(shop, "Back", "BACK", kBottomLeft, {110, 50}, {180, 70}, {&shop}, {&main}, kGrey).bind(menu, "SpTotal");
    menu.MyCarts = world.workshopCarts;
}

// The claim, rating and exit questions.
void MenuCanvasBuilder::questions() {
    auto& claimCard = card(claim, "Free coins", {640, 360});
    addLabel(claimCard, "Text", "Watch a video and get 100 coins.", type::kLead, Color::white(), kCenter, {0, 20},
             {580, 60});
    Button& watch = pageButton(claimCard, "Watch", "WATCH", kBottom, {-130, 70}, {220, 80}, {&claim}, {}, kGreen);
    watch.bind(watch.gameObject().addComponent<CoinVideo>(), "Watch");
    pageButton(claimCard, "Close", "CLOSE", kBottom, {130, 70}, {220, 80}, {&claim}, {}, kGrey);

    auto& rateCard = card(rate, "Enjoying the ride?", {720, 400});
    for (int k = 0; k < 5; ++k) {
        Button& star =
            addButton(rateCard, "Star" + std::to_string(k), "", kCenter, {-200.0f + 100.0f * static_cast<float>(k), 30},
                      {86, 86}, &menu, "StarUp", k, Color::white());
        Image& picture = *star.gameObject().getComponent<Image>();
        picture.shape = ImageShape::Circle;
        menu.Stars.push_back(picture);
    }
    pageButton(rateCard, "RateNow", "RATE", kBottom, {-150, 70}, {220, 80}, {&rate}, {}, kGreen).bind(menu, "RateUsUP");
    pageButton(rateCard, "NoThanks", "NO THANKS", kBottom, {150, 70}, {240, 80}, {&rate}, {}, kGrey)
        .bind(menu, "RateUsDown");
    pageButton(rateCard, "Close", "X", kTopRight, {-40, -40}, {60, 60}, {&rate}, {}, kGrey).bind(menu, "CrossRateUs");

    auto& exitCard = card(exitQuestion, "Leave the North Pole?", {640, 320});
    addButton(exitCard, "Yes", "YES", kBottom, {-130, 70}, {220, 80}, &menu, "Yes", {}, kRed);
    pageButton(exitCard, "No", "NO", kBottom, {130, 70}, {220, 80}, {&exitQuestion}, {}, kGrey).bind(menu, "No");
}

// Builds the gameplay canvas step by step; the level controller `level` sits on it.
struct GameplayCanvasBuilder {
    Scene& s;
    MainMenuCode& menu;
    const World& world;
    GameObject& canvas;
    ButtonCode& level;
    HandedLayout* handed = nullptr;  // made with the driving controls, before the map

    void driving();
    void levelClock(int clockSeconds);
    void townMap();
    void incomingCall();
    void pauseAndEnds();
    void notices();
    void worldView();
};

void GameplayCanvasBuilder::driving() {
    auto& drive = addRect(canvas, "Drive");
    auto& race = addHoldControl(drive, "Race", "GO", kBottomRight, {-110, 130}, {160, 220}, &level, "RaceDown",
                                "RaceUp", kGoPedal);
    makePedal(race, Pedal::Race);
    auto& brake =
        addHoldControl(drive, "Brake", "BRAKE", kBottomRight, {-290, 105}, {150, 160}, nullptr, "", "", kBrakePedal);
    makePedal(brake, Pedal::Brake);
    auto& left = addHoldControl(drive, "Left", "<", kBottomLeft, {110, 110}, {150, 150}, nullptr, "", "");
    makePedal(left, Pedal::Left);
    auto& right = addHoldControl(drive, "Right", ">", kBottomLeft, {280, 110}, {150, 150}, nullptr, "", "");
    makePedal(right, Pedal::Right);
    // The player's left-handed setting (made on the main game's settings page) mirrors these as
    // it does the level's: pedals on the left, the steering pair on the right.
    handed = &addHandedLayout(drive, race, brake, left, right);
    // The top bar's buttons stand above the pedals, the map above the steering, on either hand.
    auto& pause = addButton(drive, "Pause", "II", kTopRight, {-60, -60}, {90, 90}, &level, "Pause", {}, kBlue);
    auto& map = addButton(drive, "Map", "MAP", kTopRight, {-165, -60}, {100, 90}, &level, "Camera", {}, kBlue);
    menu.soundOn_Gplay =
        addButton(drive, "SoundOn", "SOUND", kTopRight, {-290, -60}, {130, 90}, &menu, "SoundOff", {}, kGreen)
            .gameObject();
    menu.soundOff_Gplay =
        addButton(drive, "SoundOff", "MUTED", kTopRight, {-290, -60}, {130, 90}, &menu, "SoundOn", {}, kGrey)
            .gameObject();
    handed->Along = Array<Ref<GameObject>>{Ref<GameObject>(pause.gameObject()), Ref<GameObject>(map.gameObject()),
                                           menu.soundOn_Gplay, menu.soundOff_Gplay};
}

// The clock, shown when the call is answered.
void GameplayCanvasBuilder::levelClock(int clockSeconds) {
    auto& clock = addImage(canvas, "Clock", Color::rgb(14, 24, 50, 210), kTop, {0, -55}, {240, 80});
    auto& time = addLabel(clock, "Time", "", type::kCardTitle, Color::white());
    time.bold = true;
    clock.setActive(false);
    auto& timer = s.create("LevelTimer");
    auto& clockwork = timer.addComponent<GameTime>();
    clockwork.TimeR = time;
    clockwork.Seconds = clockSeconds;
    timer.setActive(false);
    level.timeObj = clock;
    level.timerScript = timer;
}

// The map of the town, toggled by the map button, in the level's gold frame. It stands in the
// top-left corner, above the steering at every interface size (the drive's pedals stand higher
// than the level's) and left of the clock; its title keeps clear of the spot an ad keeps for its
// close button.
// The map frames the town's roads (every route) in the picture's middle, with a margin of snow.
void GameplayCanvasBuilder::townMap() {
    constexpr glm::vec2 kPicture{376, 252};
    const GoldFrame map =
        addGoldFrame(canvas, "CameraPanel", "TOWN MAP", type::kBody, {20, -20}, {400, 316}, 200, kPicture);
    GameObject& mapPanel = map.frame;
    auto& raw = map.view.addComponent<RawImage>();
    auto& eye = s.create("MapViewCamera");
    const glm::vec2 middle = (world.routesLo + world.routesHi) * 0.5f, span = world.routesHi - world.routesLo;
    eye.transform().localPosition = {middle.x, 420.0f, middle.y};
    eye.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& mapCam = eye.addComponent<Camera>();
    mapCam.orthographic = true;
    mapCam.orthographicSize = std::max(span.y * 0.5f, span.x * 0.5f * kPicture.y / kPicture.x) + 25.0f;
    mapCam.depth = -1;
    mapCam.fog = false;
    mapCam.farClip = 900.0f;
    raw.camera = mapCam;
    level.CameraPannel = mapPanel;
    level.CameraButton =
        addButton(canvas, "CloseMap", "X", kTopLeft, {384, -26}, {32, 32}, &level, "Camera", {}, kRed).gameObject();
    level.CameraButton->setActive(false);
    handed->Along.push_back(Ref<GameObject>(mapPanel));
    handed->Along.push_back(level.CameraButton);
    // In the map's corner while the phone rings: the level's route, framed as the level's is.
    const GoldFrame preview = addGoldFrame(canvas, "RoutePreview", "ROUTE TO THE HOUSE", type::kNote, {20, -20},
                                           {300, 260}, 280, kRoutePicture);
    auto& shows = canvas.addComponent<CameraPreview>();
    shows.Cameras = world.routeCameras;
    shows.Frame = preview.frame;
    shows.View = preview.view.addComponent<RawImage>();
    handed->Along.push_back(Ref<GameObject>(preview.frame));
}

void GameplayCanvasBuilder::incomingCall() {
    auto& call = addPanel(canvas, "CallPanel", false, Color::rgb(0, 0, 0, 90));
    auto& ring = call.addComponent<AudioSource>();
    ring.clip = std::string(sounds::kRing);
    ring.loop = true;
    auto& callCard = card(call, "Incoming call", {600, 420});
    addRingingPhone(callCard, {0, 40});
    addLabel(callCard, "Caller", "A child is calling Santa!", type::kLead, Color::white(), kCenter, {0, -60},
             {560, 56});
    addButton(callCard, "Answer", "ANSWER", kBottom, {-140, 36}, {220, 80}, &level, "RecieveCall", {}, kGreen);
    addButton(callCard, "Reject", "REJECT", kBottom, {140, 36}, {220, 80}, &level, "BusyCall", {}, kRed);
    level.callpanel = call;
}

// The pause and the two ends of a level.
void GameplayCanvasBuilder::pauseAndEnds() {
    auto& pause = addPanel(canvas, "PausePanel", false, kDim);
    auto& pauseCard = card(pause, "Paused", {520, 420});
    addButton(pauseCard, "Resume", "RESUME", kCenter, {0, 40}, {300, 80}, &level, "Resume", {}, kGreen);
    addButton(pauseCard, "Restart", "RESTART", kCenter, {0, -55}, {300, 80}, &level, "Restart", {}, kBlue);
    addButton(pauseCard, "Menu", "MENU", kCenter, {0, -150}, {300, 80}, &level, "MainMenu", {}, kGrey);
    level.PausePannel = pause;

    auto& over = addPanel(canvas, "OverPanel", false, kDim);
    auto& overCard = card(over, "Time is up!", {560, 440});
    addButton(overCard, "Skip", "SKIP: 100 COINS", kCenter, {0, 40}, {360, 80}, &level, "SkipLevel", {}, kGold);
    addButton(overCard, "Restart", "TRY AGAIN", kCenter, {0, -55}, {360, 80}, &level, "Restart", {}, kBlue);
    addButton(overCard, "Menu", "MENU", kCenter, {0, -150}, {360, 80}, &level, "MainMenu", {}, kGrey);
    level.OverPanel = over;

    auto& done = addPanel(canvas, "CompletePanel", false, kDim);
    auto& doneCard = card(done, "Delivered!", {620, 520});
    auto row = [&](const std::string& name, const std::string& caption, float y) {
        addLabel(doneCard, name + "Name", caption, type::kLead, Color::white(), kCenter, {-110, y}, {260, 44})
            .alignment = TextAnchor::MiddleLeft;
        auto& value = addLabel(doneCard, name, "0", type::kFigure, kGoldText, kCenter, {150, y}, {200, 44});
        value.alignment = TextAnchor::MiddleRight;
        return Ref<Text>(value);
    };
    // The time left, then what is paid: both bonuses go by the position, not the time.
    level.TimeLeft = row("TimeLeft", "Time left", 142);
    level.Levelreward = row("LevelReward", "Delivery", 96);
    level.TimeReward = row("TimeReward", "Level bonus", 50);
    level.TotalReward = row("TotalReward", "Total", 2);
    addButton(doneCard, "Next", "NEXT", kBottom, {-150, 150}, {240, 80}, &level, "PlayLevelComplete", {}, kGreen);
    addButton(doneCard, "Video", "VIDEO: +100", kBottom, {150, 150}, {240, 80}, &level, "RewardedVedio", {}, kGold);
    addButton(doneCard, "Menu", "MENU", kBottom, {0, 55}, {240, 76}, &level, "MainMenu", {}, kGrey);
    level.Complete_Panel = done;
}

// The house ad, the coins notice and the loading cover.
void GameplayCanvasBuilder::notices() {
    auto& houseAd = addImage(canvas, "InHousePanel", kCard, kRight, {-30, 60}, {240, 200});
    addLabel(houseAd, "Text", "More sleigh games", type::kBody, kGoldText, kTop, {0, -30}, {220, 50});
    addButton(houseAd, "Open", "OPEN", kBottom, {0, 45}, {160, 64}, &menu, "InHouseAd", gamePublisherData().moreGames,
              kBlue);
    houseAd.setActive(false);
    level.InHousePanal = houseAd;

    auto& notEnough = addImage(canvas, "EnoughCoin", Color::rgb(140, 20, 20, 230), kTop, {0, -150}, {520, 70});
    addLabel(notEnough, "Text", "Not enough coins", type::kFigure, Color::white());
    notEnough.setActive(false);
    level.EnoughCoin = notEnough;

    auto& cover = addPanel(canvas, "LoadingPanel", false, Color::rgb(10, 18, 40, 240));
    addLabel(cover, "Text", "Loading…", type::kHeading, Color::white());
    level.Loading_Panel = cover;
}

// The level controller's view of the world.
void GameplayCanvasBuilder::worldView() {
    level.CartsAnimal = world.reindeer;
    level.Cars = Array<Ref<VehicleController>>{world.playerCart->getComponent<VehicleController>()};
    level.AllCarts = Array<Ref<GameObject>>{world.playerCart};
    level.menuCanvas = menu.menuCanvas;
    level.gameplayCanvas = canvas;
    level.Levels = world.levels;
    level.levelPoints = world.chains;
    level.levelGifts = world.gifts;
    level.levelArrows = world.arrowSets;
    level.kidMaterial = world.kid;
    level.kidsTexture = world.kidLooks;
}

}  // namespace

GameObject& buildMenuCanvas(Scene& s, MainMenuCode& menu, const World& world) {
    auto& canvas = addCanvas(s, "MenuCanvas", 1);
    menu.menuCanvas = canvas;
    menu.environment = world.environment;

    auto& main = addRect(canvas, "MainPage");
    menu.ManinmanuPanal = main;
    // Narrow enough to keep clear of the coin counter in the top-right corner: the name shrinks
    // to fit rather than run under it.
    auto& title =
        addLabel(main, "Title", "Jingle Cart Classic", type::kTitle, Color::white(), kTop, {0, -60}, {500, 96});
    title.bold = true;
    title.outline = true;
    MenuCanvasBuilder b{menu,
                        world,
                        canvas,
                        main,
                        addPanel(canvas, "LevelPage", false, kDim),
                        addPanel(canvas, "GaragePage", false, Color::rgb(0, 0, 0, 0)),
                        addPanel(canvas, "ShopPage", false, Color::rgb(0, 0, 0, 0)),
                        addPanel(canvas, "ClaimPanel", false, kDim),
                        addPanel(canvas, "RatePanel", false, kDim),
                        addPanel(canvas, "ExitPanel", false, kDim)};
    menu.levelPanal = b.levelsPage;
    menu.GragPanal = b.garage;
    menu.ClamPanal = b.claim;
    b.mainPage();
    b.levelList();
    b.garageSetB();
    b.shopSetA();
    b.questions();
    addCoinFlight(canvas, *b.counterCoin, {b.claim.transform().find("Card")->gameObject()});
    return canvas;
}

GameObject& buildGameplayCanvas(Scene& s, MainMenuCode& menu, const World& world, int clockSeconds) {
    auto& canvas = addCanvas(s, "GameplayCanvas", 0);
    menu.gamePlayCanvas = canvas;
    auto& placement = canvas.addComponent<SantaPosition>();
    placement.PlayerParent = world.playerCart;
    GameplayCanvasBuilder b{s, menu, world, canvas, canvas.addComponent<ButtonCode>()};
    b.driving();
    b.levelClock(clockSeconds);
    b.townMap();
    b.incomingCall();
    b.pauseAndEnds();
    b.notices();
    b.worldView();
    // The level starts when the menu shows this canvas.
    canvas.setActive(false);
    return canvas;
}

}  // namespace jc::scenes::classic
