#pragma once
// What differs in the start-up of `jinglecart` from one platform to the next. The start-up they
// share is runApp (main.cpp); each platform's main() and its side of these, in its own file:
// desktop_start.cpp (Linux) and browser_start.cpp (the browser build). The phone starts in
// android/app/jni/src/android_main.cpp.
#include "platform/android/desktop_system.hpp"

#include <optional>
#include <string>

namespace jc::app {

// Plays the game as the command line asks; the process's exit status.
int runApp(int argc, char** argv);

// What the player is told when this copy of the game must play without saving, though it may
// lock the data folder (the browser: another tab keeps the progress); nothing when it may save.
std::optional<std::string> platformKeepsNoProgress();
// The system services this platform serves its own way (the browser: addresses in a new tab, the
// page's clipboard, the browser's word on the network); the desktop keeps its defaults.
void adaptSystemServices(DesktopSystemOptions& options);

}  // namespace jc::app
