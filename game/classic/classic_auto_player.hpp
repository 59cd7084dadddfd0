#pragma once
// Plays the classic flow on its own, for `--classic --autoplay` runs: on the main page it taps
// PLAY, in the level list the newest open delivery (the one that beats), waits out the loading
// panel, answers the call, lets the autopilot drive through the checkpoint chain and on through
// the delivery trigger at the child's house, and from the complete or failed panel taps NEXT or
// TRY AGAIN. Past the last delivery, where nothing rings, it goes back to the menu through the
// pause panel, and from there plays the last delivery again. Every step is a tap on the button a player would press,
// one tap a second at most, so a locked or hidden button is not pressed. It writes what happened to the log.
#include "engine/engine.hpp"

namespace jc {

class Autopilot;
class ButtonCode;

class ClassicAutoPlayer final : public Behaviour {
    JC_COMPONENT(ClassicAutoPlayer)
public:
    Ref<GameObject> mainPage, levelPage;
    Ref<GameObject> levelButtons;  // child k: the button of position k
    Ref<Button> play;              // the main page's PLAY
    Ref<Button> answer, next, tryAgain;
    Ref<Button> pauseButton, pauseMenu;  // the drive's pause button and the pause panel's MENU
    float pause = 1.0f;                  // game seconds between taps
    float answerDelay = 1.0f;            // seconds the phone rings before it is answered
    float panelPause = 2.0f;             // seconds the complete or failed panel stays before going on

    void Update() override;

    // Points `pilot` at the current checkpoint and the one after it, and once the chain is done
    // on through the child's door of the position `level` plays.
    static void steer(Autopilot& pilot, ButtonCode& level);

private:
    bool tap(Button* button, double now);
    void report(ButtonCode& level, bool won, double now);

    Ref<Autopilot> pilot_;
    double lastTap_ = -1e9;
    double ringingSince_ = -1, driveStart_ = -1, endedAt_ = -1;
};

}  // namespace jc
