// Stand-ins for what the phone's own libraries define and the desktop's lack, so that the
// phone's library links here with every other symbol resolved: the NDK's log functions, and the
// Android part of SDL. Linked, never run.
#include <android/log.h>
#include <jni.h>

#include <cstdio>

extern "C" {

int __android_log_write(int, const char* tag, const char* text) { return std::fprintf(stderr, "%s: %s\n", tag, text); }

int __android_log_vprint(int, const char* tag, const char* fmt, va_list ap) {
    std::fprintf(stderr, "%s: ", tag);
    return std::vfprintf(stderr, fmt, ap);
}

int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const int n = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return n;
}

void* SDL_AndroidGetJNIEnv() { return nullptr; }
void* SDL_AndroidGetActivity() { return nullptr; }
const char* SDL_AndroidGetInternalStoragePath() { return nullptr; }
}
