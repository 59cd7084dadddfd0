#pragma once
// The game going out of sight (the app to the background, its window minimised, hidden or
// losing the focus) pauses a level that is running, as the pause button would: the level
// scene's while its clock may count, the classic scene's while its level is on screen. A level
// already paused, ended or not yet started is left as it is; nothing is ever resumed here.
namespace jc {

// Acts on the scene now loaded; true when it paused a level.
bool pauseRunningLevel();

}  // namespace jc
