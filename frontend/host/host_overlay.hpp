#pragma once

#include "frontend/frontend.hpp"
#include "platform/host/desktop_host.hpp"

namespace jc {

// Draws the desktop host's screens over the game, as the publisher's app would on a phone:
// banner strip, native ad, game centre, interstitial, rewarded video with its countdown, age
// notice and exit question, toasts on top; and makes their buttons press the host's own
// operations. While a full-screen layer is up, presses never reach the game beneath.
class HostOverlay final : public Overlay {
public:
    explicit HostOverlay(DesktopHost& host) : host_(host) {}
    void draw(UiRenderer& ui, glm::ivec2 drawable, float uiScale, std::vector<PointerTarget>& targets) override;
    bool blocksInput() const override { return host_.blocksInput(); }
    bool wantsQuit() const override { return host_.screen().quitRequested; }
    bool freezesGame() const override { return host_.options().shownInWindow && host_.adCoversGame(); }
    void advance(float realSeconds) override { host_.advance(realSeconds); }
    bool back() override;
    // An interstitial after kAutoplayLooksAt seconds on screen, a video once watched to the end.
    std::optional<glm::vec2> adCloseTap() const override;

    // Real seconds a player looks at an interstitial before closing it: well past the moment in
    // which a freshly opened ad ignores taps.
    static constexpr float kAutoplayLooksAt = 2.0f;

private:
    // A button of the host's: drawn and listed for the pointer, acting on release.
    void button(UiRenderer& ui, const ScreenRect& rect, const std::string& caption, glm::vec4 colour,
                std::function<void()> action, std::vector<PointerTarget>& targets);
    // The close button of a full-screen ad, which takes no press in the ad's first half second.
    void closeAd(UiRenderer& ui, const ScreenRect& rect, glm::vec4 colour, std::function<void()> action,
                 std::vector<PointerTarget>& targets);
    // A dimmed full-screen layer with a card in the middle; returns the card.
    ScreenRect layer(UiRenderer& ui, glm::ivec2 drawable, glm::vec2 cardSize, glm::vec4 shade,
                     std::vector<PointerTarget>& targets);
    // A full-screen fill that shields the game from presses; returns the screen.
    ScreenRect cover(UiRenderer& ui, glm::ivec2 drawable, glm::vec4 colour, std::vector<PointerTarget>& targets);
    // A card's OK button, along its bottom.
    void okButton(UiRenderer& ui, const ScreenRect& card, std::function<void()> action,
                  std::vector<PointerTarget>& targets);
    // Each of the host's screens, drawn while the host shows it.
    void drawBanner(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets);
    void drawNative(UiRenderer& ui, std::vector<PointerTarget>& targets);
    void drawGameCentre(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets);
    void drawInterstitial(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets);
    void drawVideo(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets);
    void drawAgeNotice(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets);
    void drawExitQuestion(UiRenderer& ui, glm::ivec2 drawable, std::vector<PointerTarget>& targets);
    void drawToast(UiRenderer& ui, glm::ivec2 drawable);
    // Where a full-screen ad's close button is.
    ScreenRect adCloseButton() const;

    DesktopHost& host_;
    float scale_ = 1.0f;
};

}  // namespace jc
