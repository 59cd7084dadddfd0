#pragma once
// The game's launcher icon, drawn in code at any size: a gift with a gold ribbon and bow on a
// snowy hill under a night sky, on a rounded square. tools/launcher_icon writes it into the
// Android project in the densities Android asks for (launcherIconSizes()).
#include "frontend/render/bitmap.hpp"

#include <span>

namespace jc {

struct IconDensity {
    const char* folder;  // res/FOLDER/ic_launcher.png
    int size;            // pixels a side
};

// mdpi 48 to xxxhdpi 192.
std::span<const IconDensity> launcherIconSizes();

// The icon, `size` pixels a side, transparent outside its rounded square.
Bitmap drawLauncherIcon(int size);

}  // namespace jc
