#pragma once
// On Android the frontend's GL calls go straight to OpenGL ES 3.0: the system's libGLESv3
// exports every entry point, so no loader is needed. This header stands in for the desktop
// loader's, which the frontend includes.
#include <GLES3/gl3.h>
