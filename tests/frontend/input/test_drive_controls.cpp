/*
 * Hands SDL events to DriveControls and checks the DriveInput it reports, along with the single
 * presses for pause, answer and map. Most tests build their events in memory with key() and
 * axis(); the last starts SDL's controller subsystem and lets a virtual pad's events come through
 * the real queue. current() reads what is held and can be asked repeatedly, while a take call uses
 * up the press it returns. Each test has its own DriveControls, so nothing held carries over to
 * the next.
 */
#include "frontend/input/drive_controls.hpp"

#include "game/state/player_settings.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

namespace jc {
namespace {

SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event axis(SDL_GameControllerAxis a, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = value;
    return e;
}

TEST(DriveControls, KeysSteerDriveAndBrake) {
    struct Case {
        std::vector<SDL_Scancode> held;
        DriveInput expected;
    };
    // The expected values are steer, throttle and brake. Left and Right together cancel to 0, and
    // two keys for one action still give 1, not 2.
    const Case cases[] = {
        {{}, {0, 0, false}},
        {{SDL_SCANCODE_UP}, {0, 1, false}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_A}, {-1, 1, false}},
        {{SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}, {1, 0, true}},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {0, 0, false}},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_W}, {0, 1, false}},
        {{SDL_SCANCODE_SPACE, SDL_SCANCODE_D}, {1, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        DriveControls controls;
        for (SDL_Scancode k : c.held) EXPECT_TRUE(controls.handle(key(SDL_KEYDOWN, k)));
        EXPECT_EQ(controls.current(), c.expected);
    }
}

TEST(DriveControls, EscapePausesOncePerPressAndReleaseForgetsKeys) {
    DriveControls controls;
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    // The repeat arrives before the press is taken, so a counter of key-downs would let the second
    // takePause() succeed.
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true));
    EXPECT_TRUE(controls.takePause());
    EXPECT_FALSE(controls.takePause());
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    // Up gets no SDL_KEYUP here, so only releaseAll() can have cleared it.
    controls.releaseAll();
    EXPECT_EQ(controls.current(), DriveInput{});
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    controls.handle(key(SDL_KEYUP, SDL_SCANCODE_UP));
    EXPECT_EQ(controls.current(), DriveInput{});
}

TEST(DriveControls, ControllerStickAndTriggersWithADeadZone) {
    DriveControls controls;
    // 3000 of 32767 is about 0.09 of the full travel, yet the steer must be exactly 0.
    controls.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    EXPECT_EQ(controls.current().steer, 0.0f) << "a resting stick drifts a little";
    controls.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    EXPECT_FLOAT_EQ(controls.current().steer, -1.0f);
    controls.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    EXPECT_FLOAT_EQ(controls.current().throttle, 1.0f);
    // The right trigger still counts as fully pulled from the event above, so the left one takes
    // the throttle from 1 back to 0.
    controls.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    EXPECT_FLOAT_EQ(controls.current().throttle, 0.0f);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(controls.handle(mouse));
}

// The player's keys: a remapped action answers to its new key only; the call's and the map's
// keys, and pause, count once a press.
TEST(DriveControls, ThePlayersKeysDriveAndPressOncePerPress) {
    PlayerSettings settings;
    settings.startBinding(DriveAction::Drive);
    ASSERT_TRUE(settings.offerKey(SDL_SCANCODE_I));
    DriveControls controls;
    // settings is declared before controls and so destroyed after it, which keeps this pointer
    // valid for as long as controls lives.
    controls.useSettings(&settings);
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    EXPECT_EQ(controls.current().throttle, 0.0f) << "Up drives no more";
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_I));
    EXPECT_EQ(controls.current().throttle, 1.0f);
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_Y));
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_Y, true));
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_M));
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_P));
    EXPECT_TRUE(controls.takeAnswer());
    EXPECT_FALSE(controls.takeAnswer()) << "a held key is one press";
    EXPECT_TRUE(controls.takeMap());
    EXPECT_TRUE(controls.takePause()) << "P pauses as Esc does";
    EXPECT_FALSE(controls.takePause());
}

// A game controller plugged in while the game runs (SDL's virtual controller, which SDL reports
// as any other): its name shows, its buttons drive, and unplugged it lets go of everything.
TEST(DriveControls, AControllerComesAndGoesWhileTheGameRuns) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // SDL may drop controller input while no window of the program has the keyboard focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    DriveControls controls;
    // Handling one event can make SDL queue others, as when a pad is opened, so the queue is
    // updated and emptied three times.
    const auto pump = [&] {
        SDL_Event e;
        for (int i = 0; i < 3; ++i) {
            SDL_JoystickUpdate();
            while (SDL_PollEvent(&e)) controls.handle(e);
        }
    };
    pump();
    EXPECT_EQ(controls.padName(), "");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    pump();
    EXPECT_NE(controls.padName(), "");
    // The virtual calls only set the pad's state; DriveControls hears of it when pump() updates
    // SDL and passes the events on.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    pump();
    EXPECT_EQ(controls.current(), (DriveInput{-1, 1, false}));
    EXPECT_TRUE(controls.takeAnswer());
    EXPECT_TRUE(controls.takePause());
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    pump();
    EXPECT_TRUE(controls.current().brake);
    // A, B and the stick are still held when the pad is detached, so the removal itself must leave
    // nothing driving.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(controls.padName(), "");
    EXPECT_EQ(controls.current(), DriveInput{}) << "unplugged, nothing stays held";
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace jc
