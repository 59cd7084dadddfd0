#pragma once
// Where this clone keeps what the tests run and read: the game program, the helper programs, the
// source tree, the build folder. Only clone_paths.cpp holds these paths (the build gives them to
// it as definitions), so every other test file compiles to the same object in any clone and a
// fresh clone's build takes it from the compiler cache.
namespace jc::test {

const char* appPath();               // the game program (build/app/jinglecart)
const char* buildDir();              // the build folder (screenshots go to its screenshots/)
const char* sourceDir();             // the clone's top folder
const char* dataDir();               // the data files the game reads (data/)
const char* helperDir();             // the tests' small child programs (tests/helpers/)
const char* pythonPath();            // Debian's Python, for the data generator's test
const char* glslangPath();           // the reference GLSL compiler ("" in a build without the frontend)
const char* androidConfigPath();     // the build configuration rewriter's command line
const char* androidProjectDir();     // android/
const char* keepLoadedPath();        // the library keeping a game run's libraries loaded (LD_PRELOAD)
const char* lsanSuppressionsPath();  // tests/lsan.supp
const char* browserTestsPath();      // the browser test program ("" in a build without it)
const char* webDistDir();            // the browser build's page (build-web/dist)

}  // namespace jc::test
