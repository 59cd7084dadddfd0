#pragma once
// The game's start on an Android phone, after SDL's activity has started the native main loop:
// the data files and the game's face come out of the APK's assets into the app's own folder, the
// save file and analytics live there too, the publisher's host and the phone's services are
// reached over JNI, and SDL is told to keep the screen landscape (either way up) and to leave
// the Back key to the game. android_main.cpp fills in what only the phone has; the desktop's
// tests run the same start against an assets folder laid out as the APK's, on the JDK's VM.
#include "frontend/frontend.hpp"
#include "platform/jni/jni_calls.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace jc {

class Engine;

// The face the game writes with, as the APK's assets hold it: Noto Sans CJK cut down to the
// game's characters, one face (web/subset_font.py).
inline constexpr const char* kGameFontAsset = "fonts/NotoSansCJK-game.otf";

struct AndroidStart {
    // The app's internal storage (SDL_AndroidGetInternalStoragePath()).
    std::filesystem::path internalStorage;
    // Put in front of an asset's name for SDL to read it: nothing on the phone, where SDL reads
    // the APK's assets by name; a folder laid out as the APK's assets (ending in '/') elsewhere.
    std::string assetPrefix;
    JavaVM* vm = nullptr;
    jni::ActivitySource activity;
    bool domestic = false;
    // Runs the game's frames until it ends, and returns the exit code: runWindowed on the phone.
    std::function<int(Engine&, const WindowOptions&)> run;
};

// Copies every data file and the game's face out of the assets into `folder` (each written
// afresh, atomically); false with the reason when one cannot be read or written.
bool copyGameAssets(const std::string& assetPrefix, const std::filesystem::path& folder, std::string* error);

// Starts the game as the phone does and runs it to its end; the exit code (1 when it could not
// start, with the reason logged).
int runAndroidGame(const AndroidStart& start);

}  // namespace jc
