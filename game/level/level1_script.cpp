/*
 * Steps a two-level layout through one phone call by switching its objects on and off, with invoke
 * supplying the waits before the ring and the level change.
 */
#include "game/level/level1_script.hpp"

namespace jc {

JC_METHODS(Level1Script, JC_METHOD(Level1Script, Call_Santa), JC_METHOD(Level1Script, Receive),
           JC_METHOD(Level1Script, Busy), JC_METHOD(Level1Script, Test))

void Level1Script::Start() { invoke("Call_Santa", 7.0f); }

void Level1Script::Call_Santa() {
    CallPanel->setActive(true);
    LevelComplete->setActive(true);
}

void Level1Script::Receive() {
    TimePannel->setActive(true);
    Arrow->setActive(true);
    PointCollision->setActive(true);
    Time->setActive(true);
    MapCamera->setActive(false);
    CallPanel->setActive(false);
}

void Level1Script::Busy() {
    MapCamera->setActive(false);
    CallPanel->setActive(false);
    LevelComplete->setActive(false);
    OpenClosePannel->setActive(true);
    // The 2 s leave OpenClosePannel on screen until Test hides it and swaps the levels.
    invoke("Test", 2.0f);
}

void Level1Script::Test() {
    Level2->setActive(true);
    Level1->setActive(false);
    OpenClosePannel->setActive(false);
}

}  // namespace jc
