// launcher_icon RES_FOLDER: writes the game's launcher icon into an Android project's res
// folder, as FOLDER/ic_launcher.png for each density Android asks for.
#include "frontend/gl/screenshot.hpp"
#include "frontend/render/launcher_icon.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcher_icon RES_FOLDER (android/app/src/main/res)\n");
        return 2;
    }
    for (const jc::IconDensity& d : jc::launcherIconSizes()) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / d.folder;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        if (!jc::writePng((folder / "ic_launcher.png").string(), jc::drawLauncherIcon(d.size), &error)) {
            std::fprintf(stderr, "launcher_icon: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
