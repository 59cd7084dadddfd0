// Preloaded (LD_PRELOAD) into the game when a test runs it with a window under the sanitizers:
// libraries are never unloaded, so when LeakSanitizer reports at exit every allocation still has
// its library's path (the GL driver loads its back end for a context and unloads it when the
// context goes, which would leave its few hundred bytes from an "unknown module"), and
// tests/lsan.supp can suppress the driver's allocations by library while everything the game
// itself allocates is still checked.
extern "C" int dlclose(void*) { return 0; }
