#include "frontend/gl/gl_window.hpp"

#include <SDL.h>
#include "frontend/gl/gl_api.hpp"

#include <cstdlib>
#include <cstring>

namespace jc {
namespace {

struct ContextKind {
    bool gles;
    int major;
    int minor;
};

// Frames the GL may still be drawing while the next one is built. A software rasteriser
// drawing offscreen has no display to wait for and queues frame after frame, each holding its
// binned triangles (hundreds of megabytes on a slow machine), and the picture on screen falls
// behind the game. One frame of overlap keeps the CPU and the rasteriser both busy.
[[maybe_unused]] constexpr size_t kFramesInFlight = 1;
[[maybe_unused]] constexpr uint64_t kFenceTimeoutNs = 1'000'000'000;

bool wantGlesFirst() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    return true;
#else
    const char* forced = std::getenv("JC_GL");
    return forced && std::strcmp(forced, "es") == 0;
#endif
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowConfig& config, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    const ContextKind desktop{false, 3, 3};
    const ContextKind es{true, 3, 0};
    const ContextKind order[2] = {wantGlesFirst() ? es : desktop, wantGlesFirst() ? desktop : es};

    std::string reasons;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    for (const ContextKind& kind : order) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            kind.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              config.width, config.height, flags);
        if (!window) {
            reasons += std::string(kind.gles ? " ES: " : " GL: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            reasons += std::string(kind.gles ? " ES: " : " GL: ") + SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        std::unique_ptr<GlWindow> result(new GlWindow());
        result->window_ = window;
        result->context_ = context;
        result->gles_ = kind.gles;
        SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
        return result;
    }
    if (error) *error = "no OpenGL context:" + reasons;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

GlWindow::~GlWindow() {
    for (void* fence : fences_) glDeleteSync(static_cast<GLsync>(fence));
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* GlWindow::glslPrefixFor(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

glm::ivec2 GlWindow::drawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::windowSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
#if !defined(__EMSCRIPTEN__)
    // (In the browser the page shows the frame when its frame callback returns and paces the
    // next one itself; WebGL allows no waiting on a fence.)
    fences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (fences_.size() > kFramesInFlight) {
        const auto oldest = static_cast<GLsync>(fences_.front());
        // A driver that never signals must not hang the game: after a second it goes on.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceTimeoutNs);
        glDeleteSync(oldest);
        fences_.pop_front();
    }
#endif
}

void GlWindow::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void GlWindow::adoptCurrentContext() {
    // The old context's fences went with it.
    fences_.clear();
    if (SDL_GLContext current = SDL_GL_GetCurrentContext()) context_ = current;
}

bool GlWindow::replaceContext(std::string* error) {
    fences_.clear();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    // The attributes the window's context was made with are still set.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error) *error = std::string("no new OpenGL context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    return true;
}

std::string GlWindow::describe() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

}  // namespace jc
