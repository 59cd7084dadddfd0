#include "scenes/level_hud.hpp"

#include "game/bridge/adgg_type.hpp"
#include "game/bridge/more_script.hpp"
#include "game/bridge/yszc_scripte.hpp"
#include "game/level/handed_layout.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/speedometer.hpp"
#include "game/state/sound_names.hpp"
#include "platform/host/host_app.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/settings_panel.hpp"

namespace jc::scenes {

namespace {

using namespace palette;

const Color kText = Color::white();
// The strip along the top that holds the pause, map and sound buttons.
constexpr float kTopBar = 160;

// A row of the reward table: a name on the left and its value on the right. Five rows fit
// under the card's stars, 44 apart.
Ref<Text> rewardRow(GameObject& parent, const std::string& name, const std::string& label, float y) {
    addLabel(parent, name + "Name", label, type::kBody, kText, kCenter, {-110, y}, {260, 42}).alignment =
        TextAnchor::MiddleLeft;
    auto& value = addLabel(parent, name, "0", type::kLead, kGoldText, kCenter, {150, y}, {200, 42});
    value.alignment = TextAnchor::MiddleRight;
    value.bold = true;
    return value;
}

// A button that pays through a rewarded video: with ads off it hides itself.
Button& rewarded(Button& button) {
    button.gameObject().addComponent<ADGGType>();
    return button;
}

// Builds the canvas panel by panel, each step filling its part of `hud`.
struct HudBuilder {
    LevelManager& level;
    GameObject& canvas;
    LevelHud& hud;
    HandedLayout* handed = nullptr;  // made with the driving controls; the map goes along

    void drivingControls();
    void levelClock();
    void townMap();
    void incomingCall();
    void pausePanel();
    void completePanel();
    void failedPanel();
    void loadingCover();
};

// Shown by the level controller in mode 1, after the walk in mode 2.
void HudBuilder::drivingControls() {
    auto& play = addRect(canvas, "GamePlayPanel");
    play.setActive(false);
    hud.gamePlayPanel = play;
    // Each pedal drives the cart (its TouchPedal) and adds the level's effects (reindeer, lamps).
    // The pedals and the steering sit along the bottom, under the thumbs (the host's band below
    // them is kept free by the frontend).
    auto& race =
        addHoldControl(play, "Race", "GO", kBottomRight, {-60, 30}, {160, 220}, &level, "RaceDown", "RaceUp", kGoPedal);
    makePedal(race, Pedal::Race);
    auto& brake = addHoldControl(play, "Brake", "BRAKE", kBottomRight, {-250, 30}, {150, 160}, &level, "BrakeDown",
                                 "BrakeUp", kBrakePedal);
    makePedal(brake, Pedal::Brake);
    auto& left = addHoldControl(play, "Left", "<", kBottomLeft, {60, 30}, {150, 150}, nullptr, "", "");
    makePedal(left, Pedal::Left);
    auto& right = addHoldControl(play, "Right", ">", kBottomLeft, {230, 30}, {150, 150}, nullptr, "", "");
    makePedal(right, Pedal::Right);
    // A left-handed player's setting puts the pedals on the left and the steering on the right.
    handed = &addHandedLayout(canvas, race, brake, left, right);
    addButton(play, "Pause", "II", kTopRight, {-60, -60}, {90, 90}, &level, "Pause", {}, kBlue);
    addButton(play, "CameraButton", "MAP", kTopRight, {-165, -60}, {100, 90}, &level, "Camera", {}, kBlue);
    auto& soundOn =
        addButton(play, "SoundOn", "SOUND", kTopRight, {-290, -60}, {130, 90}, &level, "SoundOnButton", {}, kGreen);
    auto& soundOff =
        addButton(play, "SoundOff", "MUTED", kTopRight, {-290, -60}, {130, 90}, &level, "SoundOffButton", {}, kGrey);
    soundOff.gameObject().setActive(false);
    hud.soundOn = soundOn.gameObject();
    hud.soundOff = soundOff.gameObject();
}

// The level clock, shown when the drive begins, and the speedometer beside it in the top bar.
void HudBuilder::levelClock() {
    // Both stay left of the sound button at the large interface size on a 4:3 screen (1113 units
    // wide) and right of the spot an ad keeps for its close button.
    auto& clock = addImage(canvas, "Clock", Color::rgb(15, 25, 50, 210), kTop, {0, -55}, {240, 80});
    clock.setActive(false);
    hud.clock = clock;
    auto& time = addLabel(clock, "Time", "", type::kCardTitle, kText);
    time.bold = true;
    hud.clockText = time;
    auto& speed = addImage(*hud.gamePlayPanel, "Speed", Color::rgb(15, 25, 50, 190), kTop, {-230, -50}, {190, 56});
    auto& speedText = addLabel(speed, "Kmh", "0 km/h", type::kLead, kText);
    speedText.bold = true;
    speed.addComponent<Speedometer>().Label = speedText;
    addGhostGap(canvas, hud);
}

// The map, toggled by the camera button: a gold-framed panel with its title on top, in the
// top-left corner below the spot an ad keeps for its close button. The route to the house,
// shown while the phone rings, is framed the same way, with its title in the top bar over the
// call's dimming (and, at the small interface size too, just below that spot).
void HudBuilder::townMap() {
    // Its foot stays above the steering (whose top is 180 over the band) at the large interface
    // size on the smallest screens: 720 / 1.15 units high.
    const GoldFrame map =
        addGoldFrame(canvas, "CameraPannel", "TOWN MAP", type::kBody, {20, -120}, kMapFrame, 380, kMapView);
    GameObject& cameraPanel = map.frame;
    hud.cameraPanel = cameraPanel;
    hud.mapView = map.view.addComponent<RawImage>();
    auto& close = addButton(canvas, "MapClose", "X", kTopLeft, {404, -126}, {32, 32}, &level, "Camera", {}, kRed);
    close.gameObject().setActive(false);
    const GoldFrame preview = addGoldFrame(canvas, "RoutePreview", "ROUTE TO THE HOUSE", type::kNote, {20, -120},
                                           {300, 260}, 280, {280, 206});
    hud.routePreview = preview.frame;
    hud.routePreviewView = preview.view.addComponent<RawImage>();
    hud.cameraButtons = Array<Ref<GameObject>>{close.gameObject()};
    // The whole top of the screen mirrors with the pedals: the map stays above the steering
    // (the tall pedals would stand under it), the top bar's buttons above the pedals, and the
    // clock and the speedometer keep clear of those buttons.
    GameObject& play = *hud.gamePlayPanel;
    const char* bar[] = {"Pause", "CameraButton", "SoundOn", "SoundOff", "Speed"};
    for (const char* name : bar) handed->Along.push_back(Ref<GameObject>(play.transform().find(name)->gameObject()));
    for (GameObject* g : {hud.clock.get(), hud.gapPanel.get(), &cameraPanel, &close.gameObject(), &preview.frame})
        handed->Along.push_back(Ref<GameObject>(*g));
}

// It leaves the top bar uncovered, so the pause button still takes a touch while it rings.
void HudBuilder::incomingCall() {
    auto& call = addPanel(canvas, "CallPanel", false, Color::rgb(0, 0, 0, 150));
    auto& callArea = *call.getComponent<RectTransform>();
    callArea.sizeDelta = {0, -kTopBar};
    callArea.anchoredPosition = {0, -kTopBar / 2};
    hud.callPanel = call;
    auto& callCard = addCard(call, "Incoming call", {600, 420});
    // The phone rings for as long as the call panel is up.
    auto& ringing = callCard.addComponent<AudioSource>();
    ringing.clip = std::string(sounds::kRing);
    ringing.loop = true;
    ringing.volume = sounds::volumeOf(sounds::kRing);
    addRingingPhone(callCard, {0, 40});
    hud.callingKid = addLabel(callCard, "CallingKid", "", type::kFigure, kText, kCenter, {0, -60}, {560, 56});
    addButton(callCard, "Answer", "ANSWER", kBottom, {-140, 36}, {220, 80}, &level, "RecieveCall", {}, kGreen);
    addButton(callCard, "Reject", "REJECT", kBottom, {140, 36}, {220, 80}, &level, "BusyCall", {}, kRed);
}

void HudBuilder::pausePanel() {
    auto& pause = addPanel(canvas, "PausePannel");
    hud.pausePanel = pause;
    auto& pauseCard = addCard(pause, "Paused", {560, 600});
    addButton(pauseCard, "Resume", "RESUME", kCenter, {0, 146}, {400, 76}, &level, "Resume", {}, kGreen);
    addButton(pauseCard, "Restart", "RESTART", kCenter, {0, 56}, {400, 76}, &level, "Restart", {}, kBlue);
    addButton(pauseCard, "MainMenu", "MAIN MENU", kCenter, {0, -34}, {400, 76}, &level, "MainMenu", {}, kBlue);
    rewarded(addButton(pauseCard, "Skip", "SKIP LEVEL (VIDEO)", kCenter, {0, -124}, {400, 76}, &level, "SkipLevel", {},
                       kGold));
    addSettingsButton(pauseCard, buildSettingsPanel(canvas, pause), pause, kCenter, {0, -197}, {400, 52});
    // Domestic builds only; more games also needs a page and a game of its own.
    addButton(pauseCard, "Privacy", "PRIVACY", kBottomLeft, {90, 24}, {150, 44}, &level, "yszc", {}, kGrey)
        .gameObject()
        .addComponent<YszcScripte>();
    auto& more =
        addButton(pauseCard, "MoreGames", "MORE GAMES", kBottomRight, {-100, 24}, {170, 44}, nullptr, "", {}, kGrey);
    more.bind(more.gameObject().addComponent<MoreScript>(), "clickMore");  // the host app's more-games page
}

void HudBuilder::completePanel() {
    auto& complete = addPanel(canvas, "Complete_Panel");
    hud.completePanel = complete;
    auto& completeCard = addCard(complete, "Gift delivered!", {640, 600});
    // The win's stars and time, the time left, then what is paid: both bonuses go by the
    // level's number, not the time, and the stars pay nothing.
    addCardRecords(completeCard, hud);
    hud.driveTime = rewardRow(completeCard, "DriveTime", "Your time", 110);
    hud.timeLeft = rewardRow(completeCard, "TimeLeft", "Time left", 68);
    hud.levelReward = rewardRow(completeCard, "Levelreward", "Level reward", 26);
    hud.timeReward = rewardRow(completeCard, "TimeReward", "Level bonus", -16);
    hud.totalReward = rewardRow(completeCard, "TotalReward", "Total", -58);
    addButton(completeCard, "Next", "NEXT", kCenter, {0, -116}, {380, 72}, &level, "Next", {}, kGreen);
    // Two pairs of buttons as wide as the card allows, so that "100 COINS (VIDEO)" keeps the
    // size of the captions beside it.
    constexpr float kApart = 152;
    rewarded(addButton(completeCard, "x2", "+100 REWARD", kCenter, {-kApart, -190}, {296, 62}, &level, "x2Vedio", {},
                       kGold));
    rewarded(addButton(completeCard, "Coins", "100 COINS (VIDEO)", kCenter, {kApart, -190}, {296, 62}, &level,
                       "RewardedVedio", {}, kGold));

    addButton(completeCard, "MainMenu", "MENU", kCenter, {-kApart, -261}, {296, 58}, &level, "MainMenu", {}, kBlue);
    addButton(completeCard, "Restart", "REPLAY", kCenter, {kApart, -261}, {296, 58}, &level, "Restart", {}, kBlue);
}

void HudBuilder::failedPanel() {
    auto& over = addPanel(canvas, "OverPanel");
    hud.overPanel = over;
    auto& overCard = addCard(over, "Time is up!", {560, 520});
    addButton(overCard, "Restart", "TRY AGAIN", kCenter, {0, 90}, {400, 80}, &level, "Restart", {}, kGreen);
    rewarded(
        addButton(overCard, "Skip", "SKIP LEVEL (VIDEO)", kCenter, {0, 0}, {400, 76}, &level, "SkipLevel", {}, kGold));
    rewarded(addButton(overCard, "Coins", "100 COINS (VIDEO)", kCenter, {0, -90}, {400, 76}, &level, "RewardedVedio",
                       {}, kGold));
    addButton(overCard, "MainMenu", "MAIN MENU", kCenter, {0, -180}, {400, 76}, &level, "MainMenu", {}, kBlue);
}

// Over everything.
void HudBuilder::loadingCover() {
    auto& loading = addPanel(canvas, "LoadingPanel", false, Color::rgb(12, 20, 40, 255));
    hud.loadingPanel = loading;
    addLabel(loading, "Text", "Loading...", type::kHeading, kGoldText).bold = true;
}

}  // namespace

LevelHud buildLevelHud(Scene& s, LevelManager& level) {
    LevelHud hud;
    HudBuilder b{level, addCanvas(s, "Canvas", 0), hud};
    b.drivingControls();
    b.levelClock();
    b.townMap();
    b.incomingCall();
    b.pausePanel();
    b.completePanel();
    b.failedPanel();
    b.loadingCover();
    return hud;
}

}  // namespace jc::scenes
