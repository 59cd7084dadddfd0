#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <memory>
#include <string>

struct SDL_Window;

namespace jc {

struct WindowConfig {
    std::string title = "Jingle Cart";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;
};

// An SDL window with its OpenGL context: desktop GL 3.3 core where it exists, OpenGL ES 3.0
// otherwise (Android, or JC_GL=es on desktop to exercise the ES shader path).
class GlWindow {
public:
    // Opens the window and makes its context current; null with a reason when no context can be had.
    static std::unique_ptr<GlWindow> open(const WindowConfig& config, std::string* error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // True when the context is OpenGL ES rather than desktop GL.
    bool isGles() const { return gles_; }
    // The first lines every shader starts with, matching the context's GLSL dialect.
    const char* glslPrefix() const { return glslPrefixFor(gles_); }
    // The same for an ES context (true) or a desktop one.
    static const char* glslPrefixFor(bool gles);
    // Size of the framebuffer in pixels (differs from the window size on high-DPI screens).
    glm::ivec2 drawableSize() const;
    // Size of the window in screen coordinates, the space mouse and touch events use.
    glm::ivec2 windowSize() const;
    // Shows the frame just drawn; waits while the frame before it is still being drawn.
    void swap();
    // Makes this window's context the one GL calls go to (another window may have taken it).
    void makeCurrent();
    // The system lost this window's context and made another current (a phone's app coming
    // back from the background): that one is this window's from now on. Everything the old
    // one held is gone and must be made again.
    void adoptCurrentContext();
    // Throws the context away with everything in it and makes a fresh one current, as a lost
    // context leaves the game; false with the reason when no new one can be had.
    bool replaceContext(std::string* error);
    // GL_RENDERER and GL_VERSION, for the log.
    std::string describe() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    // Fences after each shown frame that the GL has not yet finished.
    std::deque<void*> fences_;
};

}  // namespace jc
