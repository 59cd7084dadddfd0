// The game on an Android phone: SDL's activity starts this main loop on a thread of its own,
// already attached to the Java VM. What only the phone has (its storage path, the VM, the
// activity) is handed to the game's start (android_game.cpp).
#include "android_game.hpp"

#include <SDL.h>
#include <SDL_main.h>
#include <SDL_system.h>

int main(int, char**) {
    using namespace jc;
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (!internal) {
        SDL_Log("jinglecart: no internal storage: %s", SDL_GetError());
        return 1;
    }
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) return 1;

    AndroidStart start;
    start.internalStorage = internal;
    start.vm = vm;
    start.activity = [](JNIEnv&) { return static_cast<jobject>(SDL_AndroidGetActivity()); };
#if JC_DOMESTIC
    start.domestic = true;
#endif
    start.run = runWindowed;
    return runAndroidGame(start);
}
