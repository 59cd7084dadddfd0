/*
 * Paints the host's screens from the state it reads afresh each frame, and lists a pointer target
 * for what should take or stop a press. Draw order is also target order: a full-screen cover lists
 * its shield first and its buttons after, so the buttons lie on top. Button actions only call back
 * into the host, whose changed state shows at the next draw. Sizes are in UI units multiplied by
 * the scale stored at the start of draw, which the helpers and the autoplay tap share.
 */
#include "frontend/host/host_overlay.hpp"

#include "frontend/ui/ui_scale.hpp"
#include "game/i18n/game_texts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace jc {
namespace {

const glm::vec4 kCard{0.96f, 0.96f, 0.98f, 1.0f};
const glm::vec4 kInk{0.1f, 0.12f, 0.18f, 1.0f};
const glm::vec4 kGo{0.2f, 0.65f, 0.3f, 1.0f};
const glm::vec4 kStop{0.75f, 0.2f, 0.2f, 1.0f};
const glm::vec4 kQuiet{0.45f, 0.48f, 0.55f, 1.0f};

TextStyle centred(float size, glm::vec4 colour) {
    TextStyle s;
    s.size = size;
    s.colour = colour;
    s.hAlign = HAlign::Centre;
    s.vAlign = VAlign::Middle;
    return s;
}

}  // namespace

// The caption is drawn white in the same rectangle that takes the press. The target goes to the
// end of the list, so a button must be added after the cover it stands on, or the shield would lie
// over it.
void HostOverlay::button(UiRenderer& ui, const ScreenRect& rect, const std::string& caption, glm::vec4 colour,
                         std::function<void()> action, std::vector<PointerTarget>& targets) {
    ui.roundedRect(rect, 12.0f * scale_, colour);
    ui.text(rect, caption, centred(26.0f * scale_, {1, 1, 1, 1}));
    PointerTarget t;
    t.rect = rect;
    t.onClick = std::move(action);
    targets.push_back(std::move(t));
}

// The exit question is asked about first and the age notice next, as draw puts them over the other
// screens, so one press closes one layer. False leaves the key to the game, and comes only when no
// question is open and no ad covers it.
bool HostOverlay::back() {
    const DesktopHostScreen& s = host_.screen();
    // The host's own questions close as their "No" or "OK" would; a full-screen ad keeps the
    // key from the game under it (it closes with its own button only).
    if (s.exitConfirmOpen) {
        host_.cancelExit();
    } else if (s.ageNotice.open) {
        host_.closeAgeNotice();
    } else if (s.gameCentreOpen) {
        host_.closeGameCentre();
    } else if (!host_.adCoversGame()) {
        return false;
    }
    return true;
}

void HostOverlay::closeAd(UiRenderer& ui, const ScreenRect& rect, glm::vec4 colour, std::function<void()> action,
                          std::vector<PointerTarget>& targets) {
    // In the ad's first half second the button is drawn faded and takes no press: a finger that
    // comes down on it then lands on the ad's shield and does nothing, even if it lifts later.
    if (host_.screen().adShownSeconds < kAdTapGuardSeconds) {
        // Returns without listing a target, so the shield that cover() has already listed is what
        // a press here meets.
        colour.a *= 0.4f;
        ui.roundedRect(rect, 12.0f * scale_, colour);
        ui.text(rect, "×", centred(26.0f * scale_, {1, 1, 1, 0.5f}));
        return;
    }
    button(ui, rect, "×", colour, std::move(action), targets);
}

// The card size is in UI units and the screen in pixels. A 560 x 300 card at scale 2 on a 1920 x
// 1080 drawable becomes 1120 x 600, placed at (400, 240).
ScreenRect HostOverlay::layer(UiRenderer& ui, glm::ivec2 drawable, glm::vec2 cardSize, glm::vec4 shade,
                              std::vector<PointerTarget>& targets) {
    const ScreenRect screen = cover(ui, drawable, shade, targets);
    const glm::vec2 size = cardSize * scale_;
    const ScreenRect card{(screen.w - size.x) * 0.5f, (screen.h - size.y) * 0.5f, size.x, size.y};
    ui.roundedRect(card, 18.0f * scale_, kCard);
    return card;
}

std::optional<glm::vec2> HostOverlay::adCloseTap() const {
    const DesktopHostScreen& s = host_.screen();
    // An open video decides alone, since it is drawn over an interstitial: until it is watched
    // there is no tap, however long the interstitial has been up.
    const bool ready = s.video.open ? s.video.watched : s.interstitialOpen && s.adShownSeconds >= kAutoplayLooksAt;
    if (!ready) return std::nullopt;
    const float middle = kAdCloseSize * 0.5f;
    // The middle of the rectangle adCloseButton() returns, in pixels at the scale of the last
    // draw. Both must use the same constants, or the tap would miss the button.
    return glm::vec2(kAdCloseLeft + middle, kAdCloseTop + middle) * scale_;
}

// The shield has no action: it takes the press and does nothing with it. It must be listed before
// the layer's own buttons and after everything it is to cover.
ScreenRect HostOverlay::cover(UiRenderer& ui, glm::ivec2 drawable, glm::vec4 colour,
                              std::vector<PointerTarget>& targets) {
    const ScreenRect screen{0, 0, static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
    ui.fillRect(screen, colour);
    PointerTarget shield;
    shield.rect = screen;
    targets.push_back(shield);
    return screen;
}

void HostOverlay::okButton(UiRenderer& ui, const ScreenRect& card, std::function<void()> action,
                           std::vector<PointerTarget>& targets) {
    const float k = scale_;
    // The button starts 100 units above the card's lower edge and is 70 tall, which leaves 30
    // below it. On a 560-wide card it begins 180 units in.
    button(ui, ScreenRect{card.x + (card.w - 200 * k) * 0.5f, card.y + card.h - 100 * k, 200 * k, 70 * k},
           std::string(GameTexts::shown("OK")), kGo, std::move(action), targets);
}

ScreenRect HostOverlay::adCloseButton() const {
    const float k = scale_;
    return {kAdCloseLeft * k, kAdCloseTop * k, kAdCloseSize * k, kAdCloseSize * k};
}

void HostOverlay::draw(UiRenderer& ui, glm::ivec2 drawable, float uiScale, std::vector<PointerTarget>& targets) {
    // Stored before anything is drawn, because the helpers below take their scale from here and
    // not from a parameter.
    scale_ = uiScale;
    const DesktopHostScreen& s = host_.screen();
    // Bottom layer first. A later screen paints over an earlier one and its targets come later in
    // the list, so changing this order changes both what is seen and what can be pressed.
    if (s.bannerShown) drawBanner(ui, drawable, targets);
    if (s.native.shown) drawNative(ui, targets);
    if (s.gameCentreOpen) drawGameCentre(ui, drawable, targets);
    if (s.interstitialOpen) drawInterstitial(ui, drawable, targets);
    if (s.video.open) drawVideo(ui, drawable, targets);
    if (s.ageNotice.open) drawAgeNotice(ui, drawable, targets);
    if (s.exitConfirmOpen) drawExitQuestion(ui, drawable, targets);
    if (!s.toasts.empty()) drawToast(ui, drawable);
}

void HostOverlay::drawBanner(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets) {
    const float w = static_cast<float>(drawable.x), h = static_cast<float>(drawable.y), k = scale_;
    const ScreenRect strip{(w - kBannerWidth * k) * 0.5f, h - kBannerHeight * k, kBannerWidth * k, kBannerHeight * k};
    ui.fillRect(strip, {0.12f, 0.14f, 0.2f, 0.92f});
    ui.text(strip, GameTexts::shown("Advertisement  ·  banner"), centred(24 * k, {0.85f, 0.88f, 0.95f, 1}));
    // Listed without an action, so a press on the strip goes no further than the banner; the focus
    // ring counts it as cover but never as a place to stop.
    PointerTarget t;
    t.rect = strip;
    targets.push_back(t);
}

void HostOverlay::drawNative(UiRenderer& ui, std::vector<PointerTarget>& targets) {
    const DesktopHostScreen& s = host_.screen();
    const float k = scale_;
    // At least 40 units, so a tiny or zero size asked for by the game still shows: 25 at scale 2
    // gives 80 pixels, not 50.
    const float size = static_cast<float>(std::max(s.native.size, 40)) * k;
    const ScreenRect box{static_cast<float>(s.native.x) * k, static_cast<float>(s.native.y) * k, size, size};
    ui.roundedRect(box, 10 * k, {1.0f, 0.85f, 0.3f, 0.95f});
    ui.text(box, GameTexts::shown("Ad"), centred(size * 0.3f, kInk));
    PointerTarget t;
    t.rect = box;
    targets.push_back(t);
}

void HostOverlay::drawGameCentre(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets) {
    const float k = scale_;
    const ScreenRect card = layer(ui, drawable, {560, 300}, {0, 0, 0, 0.55f}, targets);
    ui.text(ScreenRect{card.x, card.y + 30 * k, card.w, 120 * k}, GameTexts::shown("Game centre\nSigned in"),
            centred(34 * k, kInk));
    // The action keeps `this`, as those of the other screens do, so the target list must not be
    // used after the overlay is gone.
    okButton(
        ui, card, [this] { host_.closeGameCentre(); }, targets);
}

void HostOverlay::drawInterstitial(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets) {
    const ScreenRect screen = cover(ui, drawable, {0.08f, 0.1f, 0.16f, 1.0f}, targets);
    ui.text(ScreenRect{0, screen.h * 0.3f, screen.w, screen.h * 0.3f},
            GameTexts::shown("Advertisement\nJingle all the way!"), centred(48 * scale_, {1, 1, 1, 1}));
    closeAd(
        ui, adCloseButton(), kQuiet, [this] { host_.closeInterstitial(); }, targets);
}

void HostOverlay::drawVideo(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets) {
    const DesktopHostScreen& s = host_.screen();
    const float k = scale_;
    const ScreenRect screen = cover(ui, drawable, {0.05f, 0.05f, 0.08f, 1.0f}, targets);
    const float w = screen.w, h = screen.h;
    // The floor keeps the division below from dividing by zero when the video length is set to 0.
    const float length = std::max(host_.options().videoSeconds, 0.01f);
    // The filled share of the bar: with a 15 s video and 6 s left it is 1 - 6/15 = 0.6. A watched
    // video is full whatever time is left, and the clamp holds the bar inside its track.
    const float done = s.video.watched ? 1.0f : std::clamp(1.0f - s.video.secondsLeft / length, 0.0f, 1.0f);
    // Seconds are rounded up, so 4.2 left reads as 5 and the count shows 0 only when no time is
    // left.
    const std::string caption =
        s.video.watched ? std::string(GameTexts::shown("Reward earned"))
                        : GameTexts::shown("Rewarded video  ·  {} s",
                                           std::to_string(static_cast<int>(std::ceil(s.video.secondsLeft))));
    ui.text(ScreenRect{0, h * 0.3f, w, h * 0.2f}, caption, centred(44 * k, {1, 1, 1, 1}));
    const ScreenRect bar{w * 0.2f, h * 0.62f, w * 0.6f, 16 * k};
    ui.roundedRect(bar, 8 * k, {0.25f, 0.25f, 0.3f, 1});
    ui.roundedRect(ScreenRect{bar.x, bar.y, bar.w * done, bar.h}, 8 * k, {0.95f, 0.75f, 0.2f, 1});
    // The button is there before the end as well, in the quiet colour; it turns green once the
    // video is watched. Both cases call the same host operation.
    closeAd(
        ui, adCloseButton(), s.video.watched ? kGo : kQuiet, [this] { host_.closeVideo(); }, targets);
}

void HostOverlay::drawAgeNotice(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets) {
    const DesktopHostScreen& s = host_.screen();
    const float k = scale_;
    const ScreenRect card = layer(ui, drawable, {720, 420}, {0, 0, 0, 0.6f}, targets);
    TextStyle body = centred(26 * k, kInk);
    // The text area ends 120 units above the card's lower edge, 20 above the OK button. A notice
    // without text shows the bare age, such as "12+".
    ui.text(ScreenRect{card.x + 30 * k, card.y + 20 * k, card.w - 60 * k, card.h - 140 * k},
            s.ageNotice.text.empty() ? std::to_string(s.ageNotice.age) + "+" : s.ageNotice.text, body);
    okButton(
        ui, card, [this] { host_.closeAgeNotice(); }, targets);
}

void HostOverlay::drawExitQuestion(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets) {
    const float k = scale_;
    const ScreenRect card = layer(ui, drawable, {560, 300}, {0, 0, 0, 0.6f}, targets);
    ui.text(ScreenRect{card.x, card.y + 30 * k, card.w, 120 * k}, GameTexts::shown("Quit the game?"),
            centred(36 * k, kInk));
    // On the 560-wide card Yes spans 50 to 250 and No 310 to 510, so the margins are equal and the
    // buttons stand 60 units apart.
    const float y = card.y + card.h - 100 * k;
    button(
        ui, ScreenRect{card.x + 50 * k, y, 200 * k, 70 * k}, std::string(GameTexts::shown("Yes")), kStop,
        [this] { host_.confirmExit(); }, targets);
    button(
        ui, ScreenRect{card.x + card.w - 250 * k, y, 200 * k, 70 * k}, std::string(GameTexts::shown("No")), kGo,
        [this] { host_.cancelExit(); }, targets);
}

// A toast shows in the host's band along the bottom, over the banner, where the game puts no
// button; the host keeps one at a time.
void HostOverlay::drawToast(UiRenderer& ui, glm::ivec2 drawable) {
    // draw() calls this only while there is a toast, which back() needs. No target is listed, so a
    // toast never stops a press.
    const HostToast& toast = host_.screen().toasts.back();
    const float w = static_cast<float>(drawable.x), h = static_cast<float>(drawable.y), k = scale_;
    const float band = kHostBandHeight * k;
    TextStyle style = centred(26 * k, {1, 1, 1, 1});
    glm::vec2 size = ui.measureText(toast.text, style, w * 0.8f) + glm::vec2(48 * k, 20 * k);
    // A long notice keeps to the band in a smaller size.
    if (size.y > band * 0.9f) {
        // The padded height sets the factor: 150 pixels in a band of 100 gives 90/150 = 0.6, so
        // size 26 becomes 15.6. The text is measured again because smaller letters may wrap into
        // fewer lines, and the pill must fit the new shape.
        style.size *= band * 0.9f / size.y;
        size = ui.measureText(toast.text, style, w * 0.8f) + glm::vec2(48 * k, 20 * k);
    }
    const ScreenRect pill{(w - size.x) * 0.5f, h - band + (band - size.y) * 0.5f, size.x, size.y};
    // Fades out over the last half second.
    const float alpha = std::clamp(toast.secondsLeft / 0.5f, 0.0f, 1.0f);
    // Pill and text fade together: with 0.2 s left alpha is 0.4, which takes the pill from 0.92 to
    // 0.368.
    ui.roundedRect(pill, size.y * 0.5f, {0.1f, 0.1f, 0.12f, 0.92f * alpha});
    style.colour.a = alpha;
    ui.text(pill, toast.text, style);
}

}  // namespace jc
