/*
 * Drives the desktop host's ads, exit question, banner and toasts the way a player meets them,
 * through host calls, drawn frames and taps. A call or a step of time changes the host's state,
 * draw paints the overlay from it and collects the touch targets, and the router sends taps to
 * those targets. A test therefore has to draw after a change before it taps. Taps and pixel reads
 * use positions on a 1280 x 720 screen.
 */
#include "frontend/host/host_overlay.hpp"

#include "engine/engine.hpp"
#include "frontend/drawing_kit.hpp"
#include "frontend/input/pointer_router.hpp"
#include "frontend/offscreen_gl.hpp"

namespace jc {
namespace {

class HostOverlayTest : public test::DrawingTest {
protected:
    void ask(const std::string& method, std::vector<HostArg> args = {}) {
        HostCall c;
        c.className = host.hostClass();
        c.method = method;
        c.args = std::move(args);
        host.call(c);
    }

    Bitmap draw() {
        const glm::ivec2 size = window->drawableSize();
        targets.clear();
        kit->ui->begin(size);
        // Stands in for the game with a sky whose blue is about 230 of 255, so a low blue reading
        // means that the overlay covers that spot.
        kit->ui->fillRect(ScreenRect{0, 0, 1280, 720}, {0.5f, 0.7f, 0.9f, 1});
        overlay.draw(*kit->ui, size, 1.0f, targets);
        kit->ui->end();
        router.setTargets(targets);
        return readFramebuffer(size);
    }

    void tap(glm::vec2 at) {
        router.down(0, at);
        router.up(0, at);
    }

    // No cap on interstitials: every request shows.
    static DesktopHostOptions uncapped() {
        DesktopHostOptions o;
        o.adInterval = 0;
        return o;
    }

    Engine engine;
    DesktopHost host{uncapped()};
    // Declared after host because it is built from it; members are initialised in the order of
    // declaration.
    HostOverlay overlay{host};
    std::vector<PointerTarget> targets;
    PointerRouter router;
};

TEST_F(HostOverlayTest, InterstitialCoversTheGameUntilItsCloseButton) {
    ask("showInsert");
    // Gets past the time in which a new ad ignores its close button.
    host.advance(kAdTapGuardSeconds);
    EXPECT_TRUE(overlay.blocksInput());
    const Bitmap image = draw();
    test::keepPicture(image, "host_interstitial.png");
    EXPECT_LT(image.at(640, 650).b, 60) << "the game's sky is covered";
    tap({640, 650});
    EXPECT_TRUE(host.screen().interstitialOpen) << "a press anywhere else does nothing";
    // The game's pause button lies at the top right; the close button keeps to the other corner.
    tap({1280 - 65, 65});
    EXPECT_TRUE(host.screen().interstitialOpen);
    tap({65, 65});
    EXPECT_FALSE(host.screen().interstitialOpen);
    EXPECT_FALSE(overlay.blocksInput());
}

TEST_F(HostOverlayTest, RewardedVideoCountsDownAndCanBeClosedEarly) {
    ask("showVideo");
    host.advance(1.0f);
    const Bitmap image = draw();
    test::keepPicture(image, "host_video.png");
    // The progress bar: 1 s of 5 gone, so its first fifth is filled in gold.
    EXPECT_GT(image.at(static_cast<int>(1280 * 0.2f + 1280 * 0.6f * 0.1f), static_cast<int>(720 * 0.62f + 8)).r, 200);
    tap({1280 - 65, 65});
    EXPECT_TRUE(host.screen().video.open);
    tap({65, 65});
    EXPECT_FALSE(host.screen().video.open);
}

TEST_F(HostOverlayTest, AnAdsCloseButtonTakesNoPressInItsFirstHalfSecond) {
    for (const char* ad : {"showInsert", "showVideo"}) {
        SCOPED_TRACE(ad);
        ask(ad);
        host.advance(0.2f);
        draw();
        tap({65, 65});
        EXPECT_TRUE(host.adCoversGame()) << "a tap 0.2 s in";
        host.advance(0.2f);
        draw();
        // The press begins at 0.4 s and ends at 0.6 s: the moment it began decides, so a release
        // after the half second does not close the ad.
        router.down(0, {65, 65});
        host.advance(0.2f);
        draw();
        router.up(0, {65, 65});
        EXPECT_TRUE(host.adCoversGame()) << "a press from 0.4 s to 0.6 s";
        tap({65, 65});
        EXPECT_FALSE(host.adCoversGame()) << "a tap after the half second";
    }
}

TEST_F(HostOverlayTest, ExitQuestionAsksBeforeQuitting) {
    ask("exitGame");
    draw();
    // "No" sits on the card's right, "Yes" on its left.
    tap({640 + 280 - 150, 360 + 150 - 65});
    EXPECT_FALSE(host.screen().exitConfirmOpen);
    EXPECT_FALSE(overlay.wantsQuit());
    // "No" closed the question, so it has to be asked and drawn again before "Yes" can be tapped.
    ask("exitGame");
    draw();
    tap({640 - 280 + 150, 360 + 150 - 65});
    EXPECT_TRUE(overlay.wantsQuit());
}

TEST_F(HostOverlayTest, BannerAndToastsLeaveTheGamePlayable) {
    ask("showBanner");
    host.showToast("分享成功 +50");
    const Bitmap image = draw();
    test::keepPicture(image, "host_banner_toast.png");
    EXPECT_FALSE(overlay.blocksInput());
    EXPECT_LT(image.at(640, 700).b, 100) << "the banner strip along the bottom";
    EXPECT_GT(image.at(640, 100).b, 200) << "the game above it shows";
}

}  // namespace
}  // namespace jc
