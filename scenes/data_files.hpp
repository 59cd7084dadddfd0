#pragma once
// Every file of data/ the game reads, by its name in that folder, with the call that points the
// game at another copy of it. A phone reads them out of the APK's assets into a folder of its
// own first (android/app/jni/src/android_game.cpp).
#include <filesystem>
#include <span>

namespace jc::scenes {

struct DataFile {
    const char* name;
    void (*use)(const std::filesystem::path& file);
};

std::span<const DataFile> dataFiles();

}  // namespace jc::scenes
