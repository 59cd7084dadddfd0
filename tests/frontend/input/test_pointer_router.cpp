/*
 * Sends presses, moves and releases at fixed screen points to a PointerRouter and reads the result
 * from live scene components, or for the stick from the engine's InputControls. Each PointerTarget
 * pairs a rectangle with the thing it works, and where rectangles overlap the later one in the
 * list is on top. A press ties its pointer number to the target under it, and later moves and the
 * release of that number go to the same target until up() or releaseAll() ends the hold.
 */
#include "frontend/input/pointer_router.hpp"

#include "engine/engine.hpp"
#include "platform/input/input_controls.hpp"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace jc {
namespace {

// A live scene with a button, a pedal, a slider and a panel over part of the button.
class PointerRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("T", [this](Scene& s) {
            auto& root = s.create("Canvas");
            button = &root.createChild("Button").addComponent<Button>();
            button->addListener([this] { ++clicks; });
            pedal = &root.createChild("Pedal").addComponent<EventTrigger>();
            slider = &root.createChild("Slider").addComponent<Slider>();
            slider->maxValue = 10.0f;
            stick = &root.createChild("Stick").addComponent<TouchJoystick>();
        });
        // Loading runs the builder registered above, which fills in button, pedal, slider and
        // stick. The targets copy those pointers, so they have to be made after this call.
        engine.loadSceneNow("T");
        PointerTarget b;
        // Rectangles are x, y, width and height, with y growing downward: this one spans x 100 to
        // 300 and y 100 to 200.
        b.rect = {100, 100, 200, 100};
        b.button = button;
        PointerTarget p;
        p.rect = {600, 400, 100, 100};
        p.trigger = pedal;
        PointerTarget s;
        s.rect = {100, 600, 400, 40};
        s.slider = slider;
        PointerTarget j;
        j.rect = {800, 100, 200, 200};
        j.stick = stick;
        // The shield has no button, trigger, slider or stick, so it takes a press and does nothing
        // with it.
        PointerTarget shield;
        shield.rect = {250, 100, 100, 100};  // covers the button's right quarter, on top
        router.setTargets({b, p, s, j, shield});
    }

    Engine engine;
    Button* button = nullptr;
    EventTrigger* pedal = nullptr;
    Slider* slider = nullptr;
    TouchJoystick* stick = nullptr;
    int clicks = 0;
    PointerRouter router;
};

TEST_F(PointerRouterTest, ButtonShowsPressedOnDownAndActsOnReleaseOverIt) {
    router.down(0, {150, 150});
    EXPECT_TRUE(button->isPressed);
    EXPECT_EQ(clicks, 0);
    router.up(0, {160, 160});
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ReleasingAwayFromTheButtonCancelsTheClick) {
    router.down(0, {150, 150});
    // y 400 is well below the button's lower edge at 200.
    router.move(0, {150, 400});
    router.up(0, {150, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed);
}

TEST_F(PointerRouterTest, ThePanelOnTopTakesThePressFromTheButtonUnderIt) {
    // x 280 is inside both the button, 100 to 300, and the shield, 250 to 350.
    router.down(0, {280, 150});
    EXPECT_FALSE(button->isPressed);
    router.up(0, {280, 150});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, DisabledButtonIgnoresPresses) {
    button->interactable = false;
    router.down(0, {150, 150});
    router.up(0, {150, 150});
    EXPECT_EQ(clicks, 0);
}

// Two fingers: one holds the pedal while the other taps the button; the pedal stays held.
TEST_F(PointerRouterTest, PedalStaysHeldWhileAnotherFingerTaps) {
    router.down(1, {650, 450});
    EXPECT_TRUE(pedal->isHeld);
    router.down(2, {150, 150});
    router.up(2, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pedal->isHeld);
    // A held pedal lets go on release wherever the finger has slid to.
    router.move(1, {900, 100});
    router.up(1, {900, 100});
    EXPECT_FALSE(pedal->isHeld);
}

TEST_F(PointerRouterTest, SliderFollowsTheFingerWithinItsRange) {
    // The track starts at x 100 and is 400 wide, so x 200 is a quarter of the way and a quarter of
    // maxValue 10 is 2.5. Past either end the value stops at 10 or 0.
    router.down(0, {200, 620});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    router.move(0, {1000, 620});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    router.move(0, {0, 620});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    router.up(0, {0, 620});
    // x 300 would set 5 if the pointer still held the slider after its release.
    router.move(0, {300, 620});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

// The walking stick: right and up positive, at most full tilt, back to the centre on release.
TEST_F(PointerRouterTest, StickFollowsTheFingerAndCentresOnRelease) {
    const InputControls& controls = engine.extension<InputControls>();
    const auto axes = [&] {
        return glm::vec2(controls.axis("HControls", "Horizontal"), controls.axis("HControls", "Vertical"));
    };
    // The stick's centre is (900, 200) and full tilt is 100 away, so 50 to the right gives 0.5.
    router.down(0, {950, 200});
    EXPECT_NEAR(axes().x, 0.5f, 1e-5f);
    EXPECT_NEAR(axes().y, 0.0f, 1e-5f);
    router.move(0, {900, 0});
    EXPECT_NEAR(axes().y, 1.0f, 1e-5f) << "up the screen is forward";
    // 300 right and 300 up would be (3, 3). Limiting each axis by itself would leave (1, 1), which
    // is 1.41 long, so the length is what must be limited.
    router.move(0, {1200, -100});
    EXPECT_NEAR(glm::length(axes()), 1.0f, 1e-4f) << "never past full tilt";
    router.up(0, {1200, -100});
    EXPECT_EQ(axes(), glm::vec2(0.0f));
}

TEST_F(PointerRouterTest, GoingToTheBackgroundLetsGoWithoutClicking) {
    router.down(1, {650, 450});
    router.down(2, {150, 150});
    router.down(3, {1000, 200});
    router.releaseAll();
    EXPECT_EQ(engine.extension<InputControls>().axis("HControls", "Horizontal"), 0.0f);
    EXPECT_FALSE(pedal->isHeld);
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(clicks, 0);
    // The finger's real release may still come after releaseAll(); by then its press is forgotten
    // and must not click.
    router.up(2, {150, 150});
    EXPECT_EQ(clicks, 0);
}

// The scene may go away between press and release; the held references then read empty.
TEST_F(PointerRouterTest, ReleaseAfterTheSceneIsGoneIsHarmless) {
    router.down(1, {650, 450});
    router.down(2, {150, 150});
    engine.registerScene("Empty", [](Scene&) {});
    // The router still has the old scene's targets and both presses when that scene is replaced.
    engine.loadSceneNow("Empty");
    router.up(1, {650, 450});
    router.up(2, {150, 150});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, FrontendControlsActOnReleaseOverThem) {
    int closed = 0;
    PointerTarget close;
    close.rect = {1000, 10, 50, 50};
    close.onClick = [&] { ++closed; };
    // This replaces the fixture's whole list. Of the two presses that follow, the second is
    // released outside the rectangle, so only one counts.
    router.setTargets({close});
    router.down(0, {1020, 30});
    router.up(0, {1020, 30});
    router.down(0, {1020, 30});
    router.up(0, {500, 300});
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace jc
