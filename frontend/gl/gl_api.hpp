#pragma once
// The OpenGL entry points the frontend draws with. The desktop loads them through libepoxy; in
// the browser they are WebGL2, which is OpenGL ES 3.0, declared by Emscripten's GLES3 header.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
