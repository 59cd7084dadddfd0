#include "scenes/menu_pages.hpp"

#include "game/bridge/adgg_type.hpp"
#include "game/bridge/chinese_show.hpp"
#include "game/bridge/guoneishow.hpp"
#include "game/bridge/inert_enable.hpp"
#include "game/bridge/loading_enable.hpp"
#include "game/bridge/more_script.hpp"
#include "game/bridge/vivo_script.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/level/star_row.hpp"
#include "game/menu/cart_lock_mark.hpp"
#include "game/menu/collion_enter.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/menu/menu_auto_player.hpp"
#include "game/menu/menu_motion.hpp"
#include "game/menu/share_and_rate.hpp"
#include "scenes/cart_data.hpp"
#include "scenes/publisher_data.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/settings_panel.hpp"

#include <cmath>

namespace jc::scenes {

namespace {

using namespace palette;

// Segment colours of both wheels, in turn.
const Color kSegments[] = {Color::rgb(210, 50, 45), Color::rgb(40, 150, 70), Color::rgb(235, 180, 40),
                           Color::rgb(50, 110, 200)};

Text& caption(GameObject& page, const std::string& text) {
    auto& t = addLabel(page, "Caption", text, type::kHeading, kGoldText, kTop, {0, -60}, {900, 80});
    t.bold = true;
    t.outline = true;
    return t;
}

// A button that shows and hides panels.
Button& switchButton(GameObject& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                     glm::vec2 pos, glm::vec2 size, std::initializer_list<Ref<GameObject>> show,
                     std::initializer_list<Ref<GameObject>> hide, Color color) {
    auto& b = addButton(parent, name, text, anchor, pos, size, nullptr, "", {}, color);
    auto& sw = b.gameObject().addComponent<PanelSwitch>();
    sw.Show = Array<Ref<GameObject>>(show);
    sw.Hide = Array<Ref<GameObject>>(hide);
    b.bind(sw, "Apply");
    return b;
}

// A page without a dimming backdrop, so the showroom stays in view.
GameObject& page(GameObject& canvas, const std::string& name) {
    auto& p = addRect(canvas, name);
    p.addComponent<ShowMotion>().kind = ShowKind::Fade;
    p.setActive(false);
    return p;
}

// A wheel's face: segments on a circle of two units, drawn 85 canvas units per unit, each a
// disc with its label as its first child. WheelFace keeps them where the turning puts them.
GameObject& wheel(GameObject& parent, const std::string& name, glm::vec2 centre, const std::vector<std::string>& labels,
                  bool colliders) {
    auto& back = addImage(parent, name + "Back", Color::rgb(250, 245, 235), kCenter, centre, {440, 440});
    back.getComponent<Image>()->shape = ImageShape::Circle;
    auto& ring = addRect(parent, name, kCenter, centre, {1, 1});
    ring.addComponent<WheelFace>().pixelsPerUnit = 85.0f;
    const float step = 6.2831853f / static_cast<float>(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const float a = step * static_cast<float>(i);
        auto& seg = addImage(ring, "Segment" + std::to_string(i), kSegments[i % 4], kCenter, {0, 0}, {100, 100});
        seg.getComponent<Image>()->shape = ImageShape::Circle;
        seg.transform().localPosition = {2.0f * std::sin(a), 2.0f * std::cos(a), 0.0f};
        auto& label = addLabel(seg, "Label", labels[i], type::kLead, Color::white());
        label.bold = true;
        label.outline = true;
        if (colliders) seg.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    }
    // The pointer stands over the top of the wheel.
    auto& pointer = addImage(parent, name + "Pointer", kRed, kCenter, centre + glm::vec2(0, 232), {40, 40});
    pointer.getComponent<Image>()->shape = ImageShape::Circle;
    return ring;
}

struct PageBuilder {
    Scene& s;
    GameObject& canvas;
    MainMenuScript& menu;
    CollionEnter& daily;
    const CartData& carts;
    const MenuPageOptions& options;

    void mainMenu(const Ref<GameObject>& shop, const Ref<GameObject>& dailyPanel);
    // PLAY and the ways into the day's rewards and the town, down the left.
    void mainButtons(GameObject& panel, const Ref<GameObject>& dailyPanel);
    // The other links, in a column on the right.
    void linkColumn(GameObject& panel, const Ref<GameObject>& shop);
    void soundSwitch(GameObject& panel);
    // Makes the button a share button: the publisher's message in the build's language.
    void shares(Button& button);
    void garage(const Ref<GameObject>& shop);
    // The card of the cart on view: its name and its three bars.
    void cartCard(GameObject& page);
    // The seven carts, each a tab; a gold bar marks the one on view.
    void cartTabs(GameObject& page);
    void buyButtons(GameObject& page);
    void garageNotices(GameObject& page);
    void modes();
    void levels(int mode);
    void luckySpin();
    Ref<GameObject> dailyWheel();
    void dialogs();
    void shopDialog();
    void modeQuestion();
    void cartQuestion();
    void rating();
    void exitQuestion();
    // The claim panel of both wheels.
    void claimPanel();
    void domesticNotices();
    void gameCentreOffer();
};

void PageBuilder::shares(Button& button) {
    const PublisherData& publisher = gamePublisherData();
    auto& share = button.gameObject().addComponent<ShareAndRate>();
    share.subject = publisher.shareSubject.in(options.domestic);
    share.URL = publisher.shareText.in(options.domestic);
    button.bind(share, "OnAndroidTextSharingClick");
}

void PageBuilder::mainMenu(const Ref<GameObject>& shop, const Ref<GameObject>& dailyPanel) {
    auto& panel = addRect(canvas, "MenuPanel");
    panel.addComponent<ShowMotion>().kind = ShowKind::Fade;
    menu.MenuPanel = panel;
    // The title, its line beneath it and the sound switch stand clear of one another and of the
    // top-left corner, where an ad puts its close button.
    auto& title = addLabel(panel, "Title", "Jingle Cart", type::kTitle, Color::white(), kTop, {0, -40}, {900, 110});
    title.bold = true;
    title.outline = true;
    addLabel(panel, "Subtitle", "Deliver the gifts before the clock runs out", type::kLead, kGoldText, kTop, {0, -156},
             {900, 42})
        .outline = true;

    mainButtons(panel, dailyPanel);
    linkColumn(panel, shop);
    soundSwitch(panel);
}

void PageBuilder::mainButtons(GameObject& panel, const Ref<GameObject>& dailyPanel) {
    addButton(panel, "Play", "PLAY", kLeft, {200, 90}, {300, 110}, &menu, "Play", {}, kGreen);
    switchButton(panel, "Daily", "DAILY REWARD", kLeft, {200, -30}, {300, 76}, {dailyPanel}, {panel}, kGold);
    auto& spin = addButton(panel, "Spin", "LUCKY SPIN", kLeft, {200, -120}, {300, 76}, &menu, "Spin", {}, kGold);
    spin.gameObject().addComponent<Animator>();
    spin.gameObject().addComponent<InvitePulse>();
    menu.OutterSpin = spin.gameObject();
    addButton(panel, "Walk", "WALK THE TOWN", kLeft, {200, -210}, {300, 76}, &menu, "WalkingRound", {}, kBlue);
}

void PageBuilder::linkColumn(GameObject& panel, const Ref<GameObject>& shop) {
    // The other links stand in a column on the right, clear of the banner at the bottom.
    // A button hidden (the video with ads off) leaves no gap: the ones below move up.
    auto& column = panel.addComponent<ButtonColumn>();
    column.first = {-150.0f, 135.0f};
    column.pitch = 58.0f;
    const char* row[] = {"Settings", "Shop", "Video", "Share", "Rate", "More", "Exit"};
    for (int i = 0; i < 7; ++i) {
        const glm::vec2 pos{column.first.x, column.first.y - column.pitch * static_cast<float>(i)};
        const glm::vec2 size{240.0f, 52.0f};
        const std::string name = row[i];
        if (name == "Settings") {
            addSettingsButton(panel, buildSettingsPanel(canvas, panel), panel, kRight, pos, size);
        } else if (name == "Shop") {
            switchButton(panel, name, "SHOP", kRight, pos, size, {shop}, {panel}, kBlue);
        } else if (name == "Video") {
            addButton(panel, name, "+1000 VIDEO", kRight, pos, size, &menu, "Reward100", {}, kGold)
                .gameObject()
                .addComponent<ADGGType>();
        } else if (name == "Share") {
            shares(addButton(panel, name, "SHARE +50", kRight, pos, size, nullptr, "", {}, kGreen));
        } else if (name == "Rate") {
            addButton(panel, name, "RATE US", kRight, pos, size, &menu, "RateUs", {}, kBlue);
        } else if (name == "More") {
            // The host app shows its more-games page.
            auto& b = addButton(panel, name, "MORE GAMES", kRight, pos, size, nullptr, "", {}, kGrey);
            b.bind(b.gameObject().addComponent<MoreScript>(), "clickMore");
        } else {
            addButton(panel, name, "EXIT", kRight, pos, size, &menu, "Exit", {}, kRed);
        }
        column.Buttons.push_back(Ref<GameObject>(panel.transform().find(name)->gameObject()));
    }
}

void PageBuilder::soundSwitch(GameObject& panel) {
    auto& on =
        addButton(panel, "SoundOn", "SOUND", kTopLeft, {130, -30}, {140, 70}, &menu, "SoundOnButton", {}, kGreen);
    auto& off =
        addButton(panel, "SoundOff", "MUTED", kTopLeft, {130, -30}, {140, 70}, &menu, "SoundOffButton", {}, kGrey);
    off.gameObject().setActive(false);
    menu.SoundOn = on.gameObject();
    menu.SoundOff = off.gameObject();
}

void PageBuilder::garage(const Ref<GameObject>& shop) {
    auto& p = page(canvas, "CartSelectionPanel");
    menu.CartSelectionPanel = p;
    caption(p, "GARAGE");
    // The cart on view turns right of the screen's middle: its card, the hint and BACK keep to
    // the left edge, the coins to the top right, the tabs and BUY or SELECT to the bottom right.
    cartCard(p);
    cartTabs(p);
    buyButtons(p);
    menu.SelectBtn =
        addButton(p, "SelectBtn", "SELECT", kBottomRight, {-200, 60}, {320, 90}, &menu, "SelectCart", {}, kGreen)
            .gameObject();
    addButton(p, "Back", "BACK", kBottomLeft, {110, 60}, {180, 80}, &menu, "BackCartSelection", {}, kBlue);
    switchButton(p, "GetCoins", "GET COINS", kTopRight, {-130, -125}, {220, 64}, {shop}, {}, kGold);
    garageNotices(p);
}

void PageBuilder::cartCard(GameObject& p) {
    auto& info = addImage(p, "Info", kCard, kLeft, {40, 80}, {360, 330});
    auto& name = addLabel(info, "CartName", "", type::kFigure, kGoldText, kTop, {0, -18}, {340, 56});
    name.bold = true;
    menu.CartNames = name;
    const char* bars[] = {"Acceleration", "Speed", "Handling"};
    for (int i = 0; i < 3; ++i) {
        const float y = 40.0f - 75.0f * static_cast<float>(i);
        addLabel(info, std::string(bars[i]) + "Name", bars[i], type::kBody, Color::white(), kCenter, {0, y + 22},
                 {310, 30})
            .alignment = TextAnchor::MiddleLeft;
        auto& bar = addRect(info, bars[i], kCenter, {0, y - 10}, {310, 24});
        auto& slider = bar.addComponent<Slider>();
        slider.minValue = 0;
        slider.maxValue = 10;
        slider.interactable = false;
        (i == 0 ? menu.Acceleration : i == 1 ? menu.Speed : menu.Handling) = slider;
    }
}

void PageBuilder::cartTabs(GameObject& p) {
    auto& tabs = addRect(p, "Tabs", kBottomRight, {-40, 150}, {770, 80});
    static const char* kSelect[] = {"CartSelect0", "CartSelect1", "CartSelect2", "CartSelect3",
                                    "CartSelect4", "CartSelect5", "CartSelect6"};
    for (int i = 0; i < CartData::kCarts; ++i) {
        auto& tab = addButton(tabs, "Cart" + std::to_string(i), std::to_string(i + 1), kCenter,
                              {-330.0f + 110.0f * static_cast<float>(i), 0}, {96, 64}, &menu, kSelect[i], {}, kBlue);
        auto& lock = tab.gameObject().addComponent<CartLockMark>();
        lock.cart = i;
        lock.Lock = addImage(tab.gameObject(), "Lock", Color::white(), kTopRight, {-4, -4}, {26, 26}, "ui/lock");
        auto& mark = addImage(tab.gameObject(), "Effect", kGold, kBottom, {0, -8}, {84, 10});
        mark.setActive(false);
        menu.EffectButton.push_back(mark);
        const CartInfo& cart = carts.carts[static_cast<size_t>(i)];
        menu.CartNameList.push_back(options.domestic ? cart.name : cart.nameEn);
        menu.CartPrices.push_back(cart.price);
        menu.CartBars.push_back(cart.bars);
    }
}

void PageBuilder::buyButtons(GameObject& p) {
    for (int i = 0; i < CartData::kCarts; ++i) {
        const std::string price = std::to_string(carts.carts[static_cast<size_t>(i)].price);
        auto& b = addButton(p, "Buy" + std::to_string(i), "", kBottomRight, {-200, 60}, {320, 90}, &menu,
                            "BuyCartQuestion", {}, kGold);
        // The coin, then the price in the rest of the button: six figures keep clear of the coin.
        addImage(b.gameObject(), "Coin", Color::white(), kLeft, {22, 0}, {48, 48}, "ui/coin");
        addLabel(b.gameObject(), "Text", "BUY  " + price, type::kFigure, captionOn(kGold), kCenter, {36, 0}, {236, 80})
            .bold = true;
        b.gameObject().setActive(false);
        menu.buy.push_back(b.gameObject());
    }
}

void PageBuilder::garageNotices(GameObject& p) {
    // Under the caption with a gap between them, in the sky above the cart on view, which it must
    // never cover, and left of the coins' buttons on a 4:3 screen.
    auto& notice = addImage(p, "insufficientGold", kRed, kTop, {0, -144}, {480, 48});
    addLabel(notice, "Text", "Not enough coins for this cart!", type::kLead, Color::white()).bold = true;
    menu.insufficientGold = notice;

    // The hint that carts are bought with coins slides in on Play and on the way back from the
    // mode choice.
    auto& hint = addImage(p, "UnlockCartPanel", kCard, kBottomLeft, {-420, 152}, {360, 100});
    addLabel(hint, "Text", "Buy faster carts with the coins you earn delivering gifts.", type::kNote, Color::white(),
             kLeft, {10, 0}, {250, 90});
    addButton(hint, "OK", "OK", kRight, {-12, 0}, {76, 44}, &menu, "BackUnlockCart", {}, kGreen);
    auto& slide = hint.addComponent<SlideInPanel>();
    slide.shownAt = {40, 152};
    slide.hiddenAt = {-420, 152};
    menu.UnlockCartPanel = hint.addComponent<Animator>();
}

void PageBuilder::modes() {
    auto& p = page(canvas, "ModeSelection");
    menu.ModeSelection = p;
    addImage(p, "Shade", Color::rgb(0, 0, 0, 90));
    caption(p, "CHOOSE A MODE");
    auto& m1 = addButton(p, "Mode1", "", kCenter, {-230, 0}, {400, 260}, &menu, "Mode1", {}, kGreen);
    addLabel(m1.gameObject(), "Text", "DELIVERY", type::kHeading, Color::white(), kCenter, {0, 40}, {380, 70}).bold =
        true;
    addLabel(m1.gameObject(), "About", "Answer the call, deliver the gift", type::kBody, Color::white(), kCenter,
             {0, -40}, {380, 40});
    auto& m2 = addButton(p, "Mode2", "", kCenter, {230, 0}, {400, 260}, &menu, "Mode2", {}, kBlue);
    addLabel(m2.gameObject(), "Text", "PARKING", type::kHeading, Color::white(), kCenter, {0, 40}, {380, 70}).bold =
        true;
    addLabel(m2.gameObject(), "About", "Walk to the cart, park at the house", type::kBody, Color::white(), kCenter,
             {0, -40}, {380, 40});
    // Until it is bought the parking card is covered by an opaque plate: the mode's name greyed
    // out over the lock and the price, so nothing of the open card shows through.
    auto& lock = addButton(p, "ModeLock", "", kCenter, {230, 0}, {400, 260}, &menu, "ModeLock2", {},
                           Color::rgb(15, 20, 35, 255));
    addLabel(lock.gameObject(), "Name", "PARKING", type::kCardTitle, Color::rgb(150, 160, 182), kCenter, {0, 82},
             {380, 56})
        .bold = true;
    addImage(lock.gameObject(), "Lock", Color::white(), kCenter, {0, 8}, {84, 84}, "ui/lock");
    // The coin just before the price, in either language.
    addImage(lock.gameObject(), "Coin", Color::white(), kCenter, {-126, -74}, {44, 44}, "ui/coin");
    auto& price = addLabel(lock.gameObject(), "Price", "UNLOCK " + std::to_string(MainMenuScript::kModePrice),
                           type::kFigure, kGoldText, kCenter, {35, -74}, {260, 50});
    price.bold = true;
    price.alignment = TextAnchor::MiddleLeft;
    menu.ModeLock = lock.gameObject();
    addButton(p, "Back", "BACK", kBottomLeft, {110, 60}, {180, 80}, &menu, "BackMode", {}, kBlue);
}

void PageBuilder::levels(int mode) {
    auto& p = page(canvas, mode == 1 ? "LevelSelectionPanel" : "LevelSelectionPanel2");
    (mode == 1 ? menu.LevelSelectionPanel : menu.LevelSelectionPanel2) = p;
    addImage(p, "Shade", Color::rgb(0, 0, 0, 110));
    caption(p, mode == 1 ? "DELIVERY LEVELS" : "PARKING LEVELS");
    auto& grid = addRect(p, "Levels", kCenter, {0, 10}, {1000, 400});
    auto& buttons = mode == 1 ? menu.levelLocks : menu.levelLocks2;
    auto& locks = mode == 1 ? menu.levelLocksImage : menu.levelLocksImage2;
    auto& done = mode == 1 ? menu.levelDone : menu.levelDone2;
    for (int i = 0; i < 20; ++i) {
        const int column = i % 5, row = i / 5;
        const glm::vec2 pos{-400.0f + static_cast<float>(column) * 200.0f, 150.0f - static_cast<float>(row) * 95.0f};
        auto& b = addButton(grid, "Level" + std::to_string(i + 1), std::to_string(i + 1), kCenter, pos, {170, 80},
                            &menu, mode == 1 ? "OnClickLevel" : "OnClickLevel2", i + 1, mode == 1 ? kRed : kBlue);
        b.interactable = false;
        buttons.push_back(b.gameObject());
        locks.push_back(addImage(b.gameObject(), "Lock", Color::white(), kRight, {-26, 0}, {36, 36}, "ui/lock"));
        auto& mark = addImage(b.gameObject(), "Done", Color::rgb(120, 255, 140), kLeft, {26, 0}, {36, 36}, "ui/check");
        mark.setActive(false);
        done.push_back(mark);
        // A won level's stars and best time, under its number.
        b.gameObject().transform().find("Text")->gameObject().getComponent<RectTransform>()->anchoredPosition = {0, 14};
        StarRow& stars = addStarRow(b.gameObject(), "Stars", kCenter, {-40, -21}, 20, 22);
        stars.gameObject().setActive(false);
        (mode == 1 ? menu.levelStars : menu.levelStars2).push_back(stars);
        auto& best = addLabel(b.gameObject(), "Best", "", 19, Color::white(), kCenter, {42, -21}, {80, 26});
        best.gameObject().setActive(false);
        (mode == 1 ? menu.levelBest : menu.levelBest2).push_back(best);
    }
    addButton(p, "Next", "NEXT LEVEL", kBottomRight, {-180, 60}, {300, 84}, &menu,
              mode == 1 ? "OnClickNextLevel" : "OnClickNextLevel2", {}, kGreen);
    addButton(p, "Back", "BACK", kBottomLeft, {110, 60}, {180, 80}, &menu, mode == 1 ? "BackMode1" : "BackMode2", {},
              kBlue);
    if (mode == 1)
        addButton(p, "Garage", "GARAGE", kBottomLeft, {310, 60}, {180, 80}, &menu, "BackLevelSelect", {}, kBlue);
}

void PageBuilder::luckySpin() {
    auto& p = page(canvas, "SpinPanel");
    menu.SpinPanel = p;
    addImage(p, "Shade", Color::rgb(0, 0, 0, 140));
    caption(p, "LUCKY SPIN");
    const std::vector<std::string> slots{"50", "100", "200", "300", "500", "1000", "300"};
    auto& ring = wheel(p, "Wheel", {0, -40}, slots, false);
    ring.addComponent<WheelTurn>();
    ring.addComponent<Animator>().setEnabled(false);
    menu.SpinAnim = ring;
    for (const auto& slot : slots) menu.SpinValues.push_back(": " + slot);
    auto& spin = addButton(p, "InnerSpin", "SPIN", kCenter, {0, -40}, {130, 130}, &menu, "ActualSpin", {}, kGreen);
    spin.gameObject().getComponent<Image>()->shape = ImageShape::Circle;
    spin.gameObject().addComponent<Animator>();
    spin.gameObject().addComponent<InvitePulse>();
    menu.InnerSpin = spin.gameObject();
    addLabel(p, "Once", "One free spin each time you play", type::kBody, Color::white(), kBottom, {0, 40}, {700, 40});
    addButton(p, "Back", "BACK", kBottomLeft, {110, 60}, {180, 80}, &menu, "BackSpin", {}, kBlue);
}

Ref<GameObject> PageBuilder::dailyWheel() {
    auto& p = page(canvas, "DailyPanel");
    // Opening the daily wheel is a moment for an interstitial, once enough panels have opened.
    p.addComponent<InertEnable>().isdelay = true;
    addImage(p, "Shade", Color::rgb(0, 0, 0, 140));
    caption(p, "DAILY REWARD");
    // Every prize of the sequence stands on a segment.
    auto& ring = wheel(p, "SpinRing", {-200, -40}, {"50", "100", "200", "50", "300", "500", "100", "1000"}, true);
    // Far above the showroom, so the segments and the pointer meet nothing else.
    ring.transform().localPosition = {0.0f, 1000.0f, 0.0f};
    daily.SpinRing = ring;
    // The prize shows on the segment the wheel stops at (the daily wheel moves it there); it is
    // hidden until a spin has stopped.
    auto& prize = addLabel(p, "SpinDeilyCoins", "", type::kCardTitle, kGoldText, kCenter, {-200, 130}, {160, 60});
    prize.bold = true;
    prize.outline = true;
    prize.gameObject().setActive(false);
    daily.SpinDeilyCoins = prize;

    auto& side = addImage(p, "Info", kCard, kCenter, {330, -20}, {440, 440});
    auto& next = addLabel(side, "NextDay", "", type::kCardTitle, kGoldText, kTop, {0, -50}, {420, 60});
    next.bold = true;
    daily.NextDay = next;
    auto& hint = addLabel(side, "CLIKtEXT", "Spin the wheel for today's gift!", type::kBody, Color::white(), kTop,
                          {0, -120}, {420, 40});
    hint.gameObject().setActive(false);
    daily.CLIKtEXT = hint.gameObject();
    daily.NextSpinIn =
        addLabel(side, "NextSpin", "Next spin in", type::kBody, Color::white(), kCenter, {0, 20}, {420, 36})
            .gameObject();
    daily.ReminingTime =
        addLabel(side, "ReminingTime", "", type::kCardTitle, Color::white(), kCenter, {0, -25}, {420, 56});
    auto& button =
        addButton(side, "SpinButton", "SPIN", kBottom, {0, 70}, {240, 90}, &daily, "SpinPressed", {}, kGreen);
    button.interactable = false;
    button.gameObject().addComponent<Animator>().setEnabled(false);
    button.gameObject().addComponent<InvitePulse>();
    daily.SpinButton = button;
    return p;
}

// Domestic builds only: the healthy-gaming advice over the whole menu the first time it opens in
// a run, gone after two seconds, and the age rating under the main page's sound button.
void PageBuilder::domesticNotices() {
    auto& age = addImage(*menu.MenuPanel, "AgeRating", Color::rgb(40, 150, 80, 220), kTopLeft, {130, -110}, {140, 34});
    addLabel(age, "Text", "适龄提示 8+", type::kNote, Color::white());
    age.addComponent<Chinese_show>().chinaShow = showType::chinese_show;
    auto& notice = addRect(canvas, "HealthNotice");
    auto& cover = addPanel(notice, "HealthCover", false, Color::rgb(12, 20, 40, 250));
    cover.addComponent<loadingEnable>();
    addLabel(cover, "Title", "健康游戏忠告", type::kHeading, kGoldText, kCenter, {0, 90}, {900, 70}).bold = true;
    addLabel(cover, "Text",
             "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健"
             "康生活。",
             type::kLead, Color::white(), kCenter, {0, -30}, {820, 160});
    notice.addComponent<guoneishow>().loading = cover;
    gameCentreOffer();
}

// Domestic builds only: the game centre's reward, offered once a day on the main page.
void PageBuilder::gameCentreOffer() {
    auto& offer = addRect(*menu.MenuPanel, "GameCentre");
    offer.addComponent<Chinese_show>().chinaShow = showType::chinese_show;
    auto& vivo = offer.addComponent<VivoScript>();
    auto& open =
        addButton(offer, "Offer", "GAME CENTRE", kTopLeft, {130, -152}, {140, 50}, &vivo, "clickbtn", {}, kGold);
    auto& layer = addPanel(canvas, "GameCentrePanel");
    auto& c = addCard(layer, "GAME CENTRE", {600, 340});
    addLabel(c, "Text", "Enter the game centre for a reward once a day", type::kLead, Color::white(), kCenter, {0, 20},
             {540, 80});
    auto& enter = addButton(c, "Enter", "ENTER", kBottom, {-120, 50}, {200, 76}, &vivo, "open", {}, kGreen);
    switchButton(c, "Back", "BACK", kBottom, {120, 50}, {200, 76}, {}, {Ref<GameObject>(layer)}, kBlue);
    vivo.btn1 = open.gameObject();
    vivo.btn2 = enter.gameObject();
    vivo.gamecenterLayer = layer;
}

void PageBuilder::dialogs() {
    shopDialog();
    modeQuestion();
    cartQuestion();
    rating();
    exitQuestion();
    claimPanel();
}

// The shop: ways to coins.
void PageBuilder::shopDialog() {
    auto& shop = *menu.ShopPanel;
    auto& shopCard = addCard(shop, "GET COINS", {560, 420});
    addButton(shopCard, "Video", "WATCH A VIDEO  +1000", kCenter, {0, 60}, {440, 84}, &menu, "Reward100", {}, kGold)
        .gameObject()
        .addComponent<ADGGType>();
    shares(addButton(shopCard, "Share", "SHARE THE GAME  +50", kCenter, {0, -40}, {440, 84}, nullptr, "", {}, kGreen));
    addButton(shopCard, "Back", "BACK", kBottom, {0, 45}, {200, 70}, &menu, "BackShop", {}, kBlue);
}

// Buying the parking mode.
void PageBuilder::modeQuestion() {
    auto& question = addPanel(canvas, "ModeQuestion");
    menu.ModeQuestion = question;
    auto& qCard = addCard(question, "UNLOCK PARKING MODE", {620, 380});
    addLabel(qCard, "Text",
             "Open the twenty parking levels for " + std::to_string(MainMenuScript::kModePrice) + " coins?",
             type::kLead, Color::white(), kCenter, {0, 40}, {560, 90});
    addButton(qCard, "Yes", "YES", kBottom, {-120, 50}, {200, 76}, &menu, "YesUnlockMode", {}, kGreen);
    addButton(qCard, "No", "NO", kBottom, {120, 50}, {200, 76}, &menu, "BackModeQuest", {}, kRed);
    auto& notEnough = addLabel(qCard, "NotEnoughText", "Not enough coins!", type::kLead, Color::rgb(255, 110, 100),
                               kCenter, {0, -30}, {560, 44});
    notEnough.bold = true;
    notEnough.gameObject().setActive(false);
    menu.NotEnoughText = notEnough.gameObject();
}

// Buying a cart: the coins go only on YES.
void PageBuilder::cartQuestion() {
    auto& cartQuestion = addPanel(canvas, "CartQuestion");
    menu.CartQuestion = cartQuestion;
    auto& cqCard = addCard(cartQuestion, "BUY THIS CART?", {620, 340});
    menu.CartQuestionText = addCartQuestion(cqCard, menu, "YesBuyCart", "BackCartQuest", carts.carts[1].price);
}

void PageBuilder::rating() {
    auto& rate = addPanel(canvas, "RateUsPanel");
    menu.RateUsPanel = rate;
    auto& rCard = addCard(rate, "DO YOU LIKE JINGLE CART?", {680, 440});
    static const char* kStars[] = {"LowStars1", "LowStars2", "LowStars3", "HighStars4", "HighStars5"};
    for (int i = 0; i < 5; ++i) {
        auto& star =
            addButton(rCard, "Star" + std::to_string(i + 1), "", kCenter,
                      {-220.0f + 110.0f * static_cast<float>(i), 60}, {96, 96}, &menu, kStars[i], {}, Color::white());
        star.gameObject().getComponent<Image>()->sprite = "ui/star";
        menu.Stars.push_back(star.gameObject().getComponent<Image>());
    }
    auto& low = addLabel(rCard, "LowRatingPanel", "Thank you! We will keep making it better.", type::kBody,
                         Color::white(), kCenter, {0, -40}, {620, 44});
    low.gameObject().setActive(false);
    menu.LowRatingPanel = low.gameObject();
    // The thanks above its RATE button, both clear of BACK below.
    auto& high = addRect(rCard, "HighRatingPanel", kCenter, {0, -60}, {620, 100});
    addLabel(high, "Text", "Thank you! Please give us five stars.", type::kBody, Color::white(), kTop, {0, 0},
             {620, 36});
    addButton(high, "Rate", "RATE", kBottom, {0, 0}, {180, 50}, &menu, "RateUsButton", {}, kGreen);
    high.setActive(false);
    menu.HighRatingPanel = high;
    addButton(rCard, "Back", "BACK", kBottom, {0, 40}, {180, 64}, &menu, "BackRateUs", {}, kBlue);
}

void PageBuilder::exitQuestion() {
    auto& exit = addPanel(canvas, "ExitPanel");
    menu.ExitPanel = exit;
    auto& eCard = addCard(exit, "LEAVE THE GAME?", {560, 300});
    addButton(eCard, "Yes", "YES", kBottom, {-120, 50}, {200, 76}, &menu, "YesExit", {}, kRed);
    addButton(eCard, "No", "NO", kBottom, {120, 50}, {200, 76}, &menu, "NoExit", {}, kGreen);
}

void PageBuilder::claimPanel() {
    auto& claim = addPanel(canvas, "ClamPanal");
    menu.ClamPanal = claim;
    auto& cCard = addCard(claim, "COINS CLAIMED!", {520, 340});
    addImage(cCard, "Coin", Color::white(), kCenter, {-110, 10}, {80, 80}, "ui/coin");
    auto& amount = addLabel(cCard, "ClamText", "", type::kHeading, kGoldText, kCenter, {85, 10}, {260, 80});
    amount.bold = true;
    amount.alignment = TextAnchor::MiddleLeft;
    daily.ClamText = amount;
    // The lucky spin writes its prize (": 300") on the same line.
    menu.SpinGiftText = amount;
    switchButton(cCard, "OK", "OK", kBottom, {0, 50}, {180, 70}, {}, {claim}, kGreen);
}

}  // namespace

void buildMenuPages(Scene& s, MainMenuScript& menu, CollionEnter& daily, const CartData& carts,
                    const MenuPageOptions& options, MenuAutoPlayer* autoplay) {
    auto& canvas = addCanvas(s, "Canvas");
    PageBuilder b{s, canvas, menu, daily, carts, options};
    // Made first so the buttons that open them can name them; filled last, so they draw on top.
    auto shop = Ref<GameObject>(addPanel(canvas, "ShopPanel"));
    menu.ShopPanel = shop;
    b.garage(shop);
    b.modes();
    b.levels(1);
    b.levels(2);
    b.luckySpin();
    const Ref<GameObject> dailyPanel = b.dailyWheel();
    b.mainMenu(shop, dailyPanel);
    // The daily page closes back onto the main menu.
    switchButton(*dailyPanel, "Back", "BACK", kBottomLeft, {110, 60}, {180, 80}, {menu.MenuPanel}, {dailyPanel}, kBlue);

    b.dialogs();
    // The shop panel was made before the pages; it moves to the end here, to draw over them.
    shop->transform().setParent(nullptr, false);
    shop->transform().setParent(&canvas.transform(), false);

    // The purse stays bright over the dialogs' dimming, where a prize's coins fly to it.
    auto& coins = addImage(canvas, "Coins", Color::rgb(0, 0, 0, 130), kTopRight, {-130, -45}, {230, 62});
    auto& counterCoin = addImage(coins, "Icon", Color::white(), kLeft, {12, 0}, {46, 46}, "ui/coin");
    auto& total = addLabel(coins, "TotalSP", "0", type::kFigure, Color::rgb(255, 215, 0), kRight, {-18, 0}, {150, 56});
    total.alignment = TextAnchor::MiddleRight;
    total.bold = true;
    menu.ScoreText = total;

    b.domesticNotices();

    auto& loading = addPanel(canvas, "LoadingPanel", false, Color::rgb(12, 20, 40, 255));
    addLabel(loading, "Text", "Loading...", type::kHeading, kGoldText).bold = true;
    menu.LoadingPanel = loading;
    // A prize's coins fly from the claim panel's coin, the shop's from its card.
    addCoinFlight(canvas, counterCoin,
                  {menu.ClamPanal->transform().find("Card/Coin")->gameObject(),
                   menu.ShopPanel->transform().find("Card")->gameObject()});

    if (autoplay) {
        autoplay->Steps.push_back({menu.LoadingPanel, {}});
        autoplay->Steps.push_back(
            {menu.LevelSelectionPanel,
             menu.LevelSelectionPanel->transform().find("Next")->gameObject().getComponent<Button>()});
        autoplay->Steps.push_back(
            {menu.ModeSelection, menu.ModeSelection->transform().find("Mode1")->gameObject().getComponent<Button>()});
        autoplay->Steps.push_back({menu.CartSelectionPanel, menu.SelectBtn->getComponent<Button>()});
        autoplay->Steps.push_back(
            {menu.MenuPanel, menu.MenuPanel->transform().find("Play")->gameObject().getComponent<Button>()});
    }
}

}  // namespace jc::scenes
