/*
 * Hands the build's path definitions to the tests as C strings, one function to a definition. Each
 * macro first gets a fallback if the build passed none, so the functions below compile with
 * whatever set of definitions is given.
 */
#include "support/clone_paths.hpp"

// A program that leaves out a part (the sanitized build has no browser tests, a build without the
// frontend no shader compiler) gets "" for its paths.
#ifndef JC_APP_PATH
#define JC_APP_PATH ""
#endif
#ifndef JC_BUILD_DIR
// The guard keeps a definition from the build. A new path needs this fallback, a function below
// and a declaration in the header.
#define JC_BUILD_DIR ""
#endif
#ifndef JC_SOURCE_DIR
#define JC_SOURCE_DIR ""
#endif
#ifndef JC_DATA_DIR
#define JC_DATA_DIR ""
#endif
#ifndef JC_HELPER_DIR
#define JC_HELPER_DIR ""
#endif
#ifndef JC_PYTHON
#define JC_PYTHON ""
#endif
#ifndef JC_GLSLANG_PATH
#define JC_GLSLANG_PATH ""
#endif
#ifndef JC_ANDROID_CONFIG_PATH
#define JC_ANDROID_CONFIG_PATH ""
#endif
#ifndef JC_ANDROID_PROJECT_DIR
#define JC_ANDROID_PROJECT_DIR ""
#endif
#ifndef JC_KEEP_LOADED
#define JC_KEEP_LOADED ""
#endif
#ifndef JC_LSAN_SUPPRESSIONS
#define JC_LSAN_SUPPRESSIONS ""
#endif
#ifndef JC_BROWSER_TESTS_PATH
#define JC_BROWSER_TESTS_PATH ""
#endif
#ifndef JC_WEB_DIST
#define JC_WEB_DIST ""
#endif

namespace jc::test {

// The macro is returned as it stands, so the build's definition has to include the quotes. A
// literal lives as long as the program: callers may keep the pointer and must not free it.
const char* appPath() { return JC_APP_PATH; }
const char* buildDir() { return JC_BUILD_DIR; }
const char* sourceDir() { return JC_SOURCE_DIR; }
const char* dataDir() { return JC_DATA_DIR; }
const char* helperDir() { return JC_HELPER_DIR; }
const char* pythonPath() { return JC_PYTHON; }
const char* glslangPath() { return JC_GLSLANG_PATH; }
const char* androidConfigPath() { return JC_ANDROID_CONFIG_PATH; }
const char* androidProjectDir() { return JC_ANDROID_PROJECT_DIR; }
const char* keepLoadedPath() { return JC_KEEP_LOADED; }
const char* lsanSuppressionsPath() { return JC_LSAN_SUPPRESSIONS; }
const char* browserTestsPath() { return JC_BROWSER_TESTS_PATH; }
const char* webDistDir() { return JC_WEB_DIST; }

}  // namespace jc::test
