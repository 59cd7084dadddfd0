#include "frontend/input/drive_controls.hpp"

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
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true));
    EXPECT_TRUE(controls.takePause());
    EXPECT_FALSE(controls.takePause());
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    controls.releaseAll();
    EXPECT_EQ(controls.current(), DriveInput{});
    controls.handle(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    controls.handle(key(SDL_KEYUP, SDL_SCANCODE_UP));
    EXPECT_EQ(controls.current(), DriveInput{});
}

TEST(DriveControls, ControllerStickAndTriggersWithADeadZone) {
    DriveControls controls;
    controls.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    EXPECT_EQ(controls.current().steer, 0.0f) << "a resting stick drifts a little";
    controls.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    EXPECT_FLOAT_EQ(controls.current().steer, -1.0f);
    controls.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    EXPECT_FLOAT_EQ(controls.current().throttle, 1.0f);
    controls.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    EXPECT_FLOAT_EQ(controls.current().throttle, 0.0f);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(controls.handle(mouse));
}

}  // namespace
}  // namespace jc
