#include "frontend/window_session.hpp"

#include "engine/engine.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/file_io.hpp"
#include "frontend/gl/gl_api.hpp"
#include "frontend/gl/screenshot.hpp"
#include "frontend/ui/ui_scale.hpp"
#include "game/state/player_settings.hpp"
#include "platform/input/input_controls.hpp"
#include "scenes/level_props.hpp"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include "frontend/web/web_page.hpp"
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace jc {
namespace {

// The longest frame the game is told about: after a stall or a resume from the background the
// world moves on by this much, not by the whole pause.
constexpr float kLongestFrame = 0.1f;
// Where the display gives no vertical sync (a virtual X server), frames are held to this
// length at least, so the game does not spin a core drawing frames nobody sees.
constexpr float kShortestFrame = 1.0f / 144.0f;
constexpr int kMousePointer = -1;
// In the browser the page's animation frames set the pace.
#if defined(__EMSCRIPTEN__)
constexpr bool kPagePacesFrames = true;
#else
constexpr bool kPagePacesFrames = false;
#endif

}  // namespace

WindowSession::~WindowSession() {
    if (virtualPad_) {
        SDL_JoystickClose(virtualPad_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == virtualPadId_) SDL_JoystickDetachVirtual(i);
    }
    // GL objects go before the context that owns them.
    engine_.setDrawCallback(nullptr);
    kit_.reset();
    window_.reset();
}

int WindowSession::open(std::string* error) {
    if (!options_.replay.empty()) {
        replay_ = InputRecording::load(options_.replay, error);
        if (!replay_ || !replay_->placeScreenshots(options_.replay, options_.screenshot, error)) return 2;
    }
    WindowConfig config;
    config.title = options_.title;
    config.width = options_.width;
    config.height = options_.height;
    config.vsync = options_.vsync;
    window_ = GlWindow::open(config, error);
    if (!window_) return 1;
    SDL_Log("video: %s", window_->describe().c_str());
    if (options_.font.file.empty()) options_.font = DrawingKit::defaultFont();
    kit_ = DrawingKit::create(*window_, error, options_.font);
    if (!kit_) return 1;
    prepareArt();
    audio_.open();
    sounds_ = std::make_unique<AudioPlayer>(audio_);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    drive_.useSettings(&PlayerSettings::of(engine_));
    // A replay that plays a game controller plugs its virtual one in from the start, as a player's
    // would be before the game starts.
    if (replay_ && std::any_of(replay_->events().begin(), replay_->events().end(), [](const InputEvent& e) {
            return e.kind == InputEvent::Kind::PadButton || e.kind == InputEvent::Kind::PadAxis;
        }))
        attachVirtualPad();
    engine_.setDrawCallback([this] { draw(); });
    return 0;
}

glm::vec2 WindowSession::toPixels(glm::vec2 fraction) const { return fraction * glm::vec2(window_->drawableSize()); }

void WindowSession::apply(const InputEvent& e) {
    // A tap or a key skips what is still moving in: the page is at once where it stops.
    if (e.kind == InputEvent::Kind::Down || e.kind == InputEvent::Kind::Press || e.kind == InputEvent::Kind::Back ||
        e.kind == InputEvent::Kind::Pause)
        kit_->canvases->finishMotions();
    perform(e);
    if (!options_.record.empty()) {
        InputEvent copy = e;
        copy.frame = frameIndex_;
        record_.add(copy);
    }
}

void WindowSession::perform(const InputEvent& e) {
    const glm::vec2 at = toPixels(e.at);
    switch (e.kind) {
        case InputEvent::Kind::Down:
            focus_.hide();
            pointers_.down(e.pointer, at);
            break;
        case InputEvent::Kind::Move:
            pointers_.move(e.pointer, at);
            break;
        case InputEvent::Kind::Up:
            pointers_.up(e.pointer, at);
            break;
        case InputEvent::Kind::Drive:
            lastDrive_ = e.drive;
            break;
        case InputEvent::Kind::Pause:
        case InputEvent::Kind::Back:
            back();
            break;
        case InputEvent::Kind::Background:
            goToBackground();
            break;
        case InputEvent::Kind::ContextLost:
            replaceContext();
            break;
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Release:
            pressByPath(e.text, e.kind == InputEvent::Kind::Press);
            break;
        case InputEvent::Kind::Axis:
            engine_.extension<InputControls>().setAxis(e.text, e.axisName, e.value);
            break;
        case InputEvent::Kind::Screenshot:
            pendingShots_.push_back(e.text);
            break;
        case InputEvent::Kind::Key: {
            SDL_Event key{};
            key.type = e.value != 0.0f ? SDL_KEYDOWN : SDL_KEYUP;
            key.key.keysym.scancode = SDL_GetScancodeFromName(e.text.c_str());
            keyOrPad(key);
            break;
        }
        case InputEvent::Kind::PadButton:
        case InputEvent::Kind::PadAxis:
            if (replay_) playPad(e);
            break;
    }
}

void WindowSession::replaceContext() {
    std::string error;
    if (!window_->replaceContext(&error)) {
        std::fprintf(stderr, "jinglecart: %s\n", error.c_str());
        exitCode_ = 1;
        quit_ = true;
    } else {
        rebuildGraphics();
    }
}

void WindowSession::pressByPath(const std::string& path, bool down) {
    GameObject* target = nullptr;
    if (Scene* scene = engine_.activeScene()) target = scene->findPath(path);
    if (!target) target = engine_.persistentScene().findPath(path);
    if (!target) {
        engine_.log().write(LogLevel::Warning, "replay: no object at '" + path + "'");
        return;
    }
    if (auto* pedal = target->getComponent<EventTrigger>()) {
        if (down)
            pedal->pointerDown();
        else
            pedal->pointerUp();
    } else if (auto* button = target->getComponent<Button>(); button && down) {
        if (!button->press()) engine_.log().write(LogLevel::Warning, "replay: '" + path + "' ignored the press");
    } else if (down) {
        engine_.log().write(LogLevel::Warning, "replay: '" + path + "' is neither a button nor a pedal");
    }
}

void WindowSession::drive(const DriveInput& input) {
    InputControls& controls = engine_.extension<InputControls>();
    // A stick or trigger part way counts as the pedal down: a cart's pedals are on or off.
    const bool race = input.throttle > 0.3f;
    const bool brake = input.brake || input.throttle < -0.3f;
    if (race != racing_) {
        if (race)
            controls.hold(Pedal::Race, InputSource::Keyboard);
        else
            controls.release(Pedal::Race, InputSource::Keyboard);
        racing_ = race;
    }
    if (brake != braking_) {
        if (brake)
            controls.hold(Pedal::Brake, InputSource::Keyboard);
        else
            controls.release(Pedal::Brake, InputSource::Keyboard);
        braking_ = brake;
    }
    controls.setSteering(input.steer, InputSource::Keyboard);
    // The same keys walk Santa on foot: the walking stick follows them whenever they change, so
    // a finger on the stick keeps it while no key moves.
    if (input.steer != stickKeys_.x || input.throttle != stickKeys_.y) {
        stickKeys_ = {input.steer, input.throttle};
        controls.setAxis("HControls", "Horizontal", input.steer);
        controls.setAxis("HControls", "Vertical", input.throttle);
    }
}

void WindowSession::releaseKeys() {
    drive_.releaseAll();
    lastDrive_ = keysDrive_ = DriveInput{};
    engine_.extension<InputControls>().releaseAll(InputSource::Keyboard);
    racing_ = braking_ = false;
}

void WindowSession::back() {
    // The overlay's own dialogs first; under a full-screen ad the game gets no keys.
    if (options_.overlay && options_.overlay->back()) return;
    if (gameFrozen()) return;
    if (options_.onBack)
        options_.onBack();
    else if (options_.onPause)
        options_.onPause();
}

void WindowSession::pauseForAway() {
    pointers_.releaseAll();
    releaseKeys();
    mouseDown_ = false;
    // Under a full-screen ad the game stands still already; it pauses once the ad is closed.
    if (gameFrozen())
        pauseWhenUnfrozen_ = true;
    else if (options_.onPause)
        options_.onPause();
    engine_.commitNow();
}

void WindowSession::goToBackground() {
    pauseForAway();
    sounds_->stopAll();
}

bool WindowSession::rebuildGraphics() {
    SDL_Log("video: the GL context was lost; making the textures, meshes and shaders again");
    // The old kit's GL names mean nothing in the new context; deleting them there does nothing.
    engine_.setDrawCallback(nullptr);
    kit_.reset();
    while (glGetError() != GL_NO_ERROR) {
    }
    std::string error;
    kit_ = DrawingKit::create(*window_, &error, options_.font);
    if (!kit_) {
        std::fprintf(stderr, "jinglecart: the graphics cannot be made again: %s\n", error.c_str());
        exitCode_ = 1;
        quit_ = true;
        return false;
    }
    prepareArt();
    engine_.setDrawCallback([this] { draw(); });
    return true;
}

void WindowSession::prepareArt() {
    warmingUp_ = true;
    kit_->meshes->prepare(scenes::props::all());
    preparing_ = true;
}

void WindowSession::holdStill() {
    if (frozen_) return;
    // A full-screen ad has just come up: whatever the player held lets go without a click (the
    // tap in progress never reaches the ad or the screen beneath), and the game's sounds stop
    // with it, as an app's do under a full-screen ad.
    pointers_.releaseAll();
    releaseKeys();
    sounds_->stopAll();
    frozen_ = true;
}

void WindowSession::standStill(float realSeconds) {
    holdStill();
    options_.overlay->advance(realSeconds);
    draw();
}

void WindowSession::closeAdAsAPlayer() {
    constexpr int kAutoplayFinger = 9;  // a finger of its own, clear of the mouse's and the player's
    InputEvent tap;
    tap.pointer = kAutoplayFinger;
    if (adTapDown_) {
        tap.kind = InputEvent::Kind::Up;
        tap.at = adTapAt_;
        adTapDown_ = false;
        apply(tap);
        return;
    }
    const std::optional<glm::vec2> at = options_.overlay->adCloseTap();
    if (!at) return;
    tap.kind = InputEvent::Kind::Down;
    tap.at = *at / glm::max(glm::vec2(window_->drawableSize()), glm::vec2(1.0f));
    adTapAt_ = tap.at;
    adTapDown_ = true;
    engine_.log().write(LogLevel::Info, "autoplay: taps the ad's close button");
    apply(tap);
}

void WindowSession::handle(const SDL_Event& e) {
    InputEvent in;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            in.kind = InputEvent::Kind::Background;
            background_ = true;
            apply(in);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            return;
        case SDL_RENDER_DEVICE_RESET:
            // SDL made a new context current in place of the lost one.
            window_->adoptCurrentContext();
            rebuildGraphics();
            return;
        case SDL_WINDOWEVENT:
            windowEvent(e.window);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            mouseEvent(e);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            fingerEvent(e);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(e);
            return;
        default:
            recordPad(e);
            keyOrPad(e);
            return;
    }
}

void WindowSession::windowEvent(const SDL_WindowEvent& e) {
    // Minimised, hidden or out of focus, the window is left as a phone's app goes to the
    // background: the running level pauses and the save is committed.
    // Only this window's events count: one closed just before may still have some queued.
    if (e.windowID != SDL_GetWindowID(window_->sdlWindow())) return;
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Out of sight nothing runs, as in the background: no frame, no sound, no ad.
            goToBackground();
            windowHidden_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Still in sight: the paused level shows its pause panel.
            pauseForAway();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            windowHidden_ = false;
            break;
        default:
            break;
    }
}

void WindowSession::mouseEvent(const SDL_Event& e) {
    // Touches also arrive as mouse events; the finger events handle them.
    if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID : e.button.which == SDL_TOUCH_MOUSEID) return;
    if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) return;
    if (e.type == SDL_MOUSEMOTION && !mouseDown_) return;
    // Pointer positions arrive in window coordinates; the UI is drawn in framebuffer pixels,
    // which differ on high-density screens.
    const glm::vec2 window(window_->windowSize());
    const auto fromWindow = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x), static_cast<float>(y)) / glm::max(window, glm::vec2(1.0f));
    };
    InputEvent in;
    in.pointer = kMousePointer;
    in.at = e.type == SDL_MOUSEMOTION ? fromWindow(e.motion.x, e.motion.y) : fromWindow(e.button.x, e.button.y);
    in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Down
              : e.type == SDL_MOUSEBUTTONUP ? InputEvent::Kind::Up
                                            : InputEvent::Kind::Move;
    mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN || (mouseDown_ && e.type == SDL_MOUSEMOTION);
    apply(in);
}

void WindowSession::fingerEvent(const SDL_Event& e) {
    InputEvent in;
    in.pointer = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
    in.at = glm::vec2(e.tfinger.x, e.tfinger.y);  // already 0..1 of the window
    in.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::Down
              : e.type == SDL_FINGERUP ? InputEvent::Kind::Up
                                       : InputEvent::Kind::Move;
    apply(in);
}

void WindowSession::keyEvent(const SDL_Event& e) {
    InputEvent in;
    in.kind = InputEvent::Kind::Key;
    in.text = SDL_GetScancodeName(e.key.keysym.scancode);
    in.value = e.type == SDL_KEYDOWN ? 1.0f : 0.0f;
    if (!e.key.repeat && !in.text.empty() && !options_.record.empty()) {
        in.frame = frameIndex_;
        record_.add(in);
    }
    keyOrPad(e);
}

void WindowSession::recordPad(const SDL_Event& e) {
    if (options_.record.empty() ||
        (e.type != SDL_CONTROLLERBUTTONDOWN && e.type != SDL_CONTROLLERBUTTONUP && e.type != SDL_CONTROLLERAXISMOTION))
        return;
    InputEvent in;
    in.frame = frameIndex_;
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        in.kind = InputEvent::Kind::PadAxis;
        in.text = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
        in.value = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
    } else {
        in.kind = InputEvent::Kind::PadButton;
        in.text = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        in.value = e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f;
    }
    record_.add(in);
}

void WindowSession::drawFocusRing() {
    const std::optional<ScreenRect> at = focus_.ring();
    if (!at) return;
    // White, with a dark edge on both sides, so it shows on any colour.
    const auto frame = [&](float grow, float width, glm::vec4 colour) {
        const ScreenRect r{at->x - grow, at->y - grow, at->w + 2 * grow, at->h + 2 * grow};
        kit_->ui->fillRect({r.x, r.y, r.w, width}, colour);
        kit_->ui->fillRect({r.x, r.y + r.h - width, r.w, width}, colour);
        kit_->ui->fillRect({r.x, r.y + width, width, r.h - 2 * width}, colour);
        kit_->ui->fillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, colour);
    };
    frame(8.0f, 2.0f, glm::vec4(0.04f, 0.06f, 0.12f, 1.0f));
    frame(6.0f, 4.0f, glm::vec4(1.0f));
    frame(2.0f, 2.0f, glm::vec4(0.04f, 0.06f, 0.12f, 1.0f));
}

bool WindowSession::navigate(const SDL_Event& e) {
    if (focus_.driving()) return false;
    if (e.type == SDL_KEYDOWN) {
        switch (e.key.keysym.scancode) {
            case SDL_SCANCODE_UP:
                return focus_.move(FocusMove::Up);
            case SDL_SCANCODE_DOWN:
                return focus_.move(FocusMove::Down);
            case SDL_SCANCODE_LEFT:
                return focus_.move(FocusMove::Left);
            case SDL_SCANCODE_RIGHT:
                return focus_.move(FocusMove::Right);
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_KP_ENTER:
                if (!e.key.repeat) focus_.press();
                return true;
            default:
                return false;
        }
    }
    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                return focus_.move(FocusMove::Up);
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                return focus_.move(FocusMove::Down);
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                return focus_.move(FocusMove::Left);
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                return focus_.move(FocusMove::Right);
            case SDL_CONTROLLER_BUTTON_A:
                focus_.press();
                return true;
            default:
                return false;
        }
    }
    return false;
}

void WindowSession::keyOrPad(const SDL_Event& e) {
    PlayerSettings& settings = PlayerSettings::of(engine_);
    // The settings page waits for a key to bind: the next key pressed is that, and nothing else.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && settings.waitingForKey()) {
        settings.offerKey(e.key.keysym.scancode);
        return;
    }
    // Under a full-screen ad too: its close button takes the focus like any button.
    if (navigate(e)) return;
    if (!drive_.handle(e)) return;
    if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED)
        engine_.extension<InputControls>().setGamepadName(drive_.padName());
    InputEvent in;
    if (drive_.takePause()) {
        in.kind = InputEvent::Kind::Pause;
        apply(in);
    }
    // The keys for the call's ANSWER and the map press those buttons, when they are on screen.
    if (drive_.takeAnswer() && !gameFrozen()) focus_.pressNamed("Answer");
    if (drive_.takeMap() && !gameFrozen()) focus_.pressNamed("CameraButton");
}

bool WindowSession::fromVirtualPad(const SDL_Event& e) const {
    if (virtualPadId_ < 0) return false;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            return SDL_JoystickGetDeviceInstanceID(e.cdevice.which) == virtualPadId_;
        case SDL_CONTROLLERDEVICEREMOVED:
            return e.cdevice.which == virtualPadId_;
        case SDL_CONTROLLERAXISMOTION:
            return e.caxis.which == virtualPadId_;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return e.cbutton.which == virtualPadId_;
        default:
            return false;
    }
}

bool WindowSession::attachVirtualPad() {
    if (virtualPad_) return true;
    // The replay plays the controller whether or not the window has the focus (an offscreen one never has).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0 || !(virtualPad_ = SDL_JoystickOpen(index))) {
        engine_.log().write(LogLevel::Warning, std::string("replay: no virtual game controller: ") + SDL_GetError());
        return false;
    }
    virtualPadId_ = SDL_JoystickInstanceID(virtualPad_);
    return true;
}

void WindowSession::playPad(const InputEvent& e) {
    if (!attachVirtualPad()) return;
    if (e.kind == InputEvent::Kind::PadButton) {
        SDL_JoystickSetVirtualButton(virtualPad_, SDL_GameControllerGetButtonFromString(e.text.c_str()),
                                     e.value != 0.0f ? SDL_PRESSED : SDL_RELEASED);
    } else {
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(e.text.c_str());
        const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        const float v = trigger ? e.value * 2.0f - 1.0f : e.value;  // a virtual trigger rests at its lowest
        SDL_JoystickSetVirtualAxis(virtualPad_, axis, static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
}

bool WindowSession::drawsThisFrame(bool shooting, bool last) const {
    if (!options_.fixedDt || options_.drawEvery <= 1 || shooting || last) return true;
    return frameIndex_ % options_.drawEvery == 0;
}

void WindowSession::draw() {
    const glm::ivec2 size = window_->drawableSize();
    const bool last = options_.frames > 0 ? frameIndex_ + 1 >= options_.frames : frameIndex_ == 0;
    const bool shooting = !pendingShots_.empty() || (!options_.screenshot.empty() && last);
    const bool drawn = drawsThisFrame(shooting, last);
    kit_->ui->recordTexts(shooting);
    if (drawn) {
        // The first frame shows as soon as it can; the next few, still on the start-up screen,
        // ready the 3D programs for the menu, one a frame, then the models of the menu and the
        // level, one a frame, so that neither's first frame stops to build them.
        if (frameIndex_ > 0 && warmingUp_)
            warmingUp_ = kit_->renderer->warmUpNext();
        else if (frameIndex_ > 0 && preparing_)
            preparing_ = kit_->meshes->prepareNext();
        kit_->scene->sizeWindow(size);
        kit_->scene->collect(engine_, static_cast<float>(engine_.time().time), frame_);
        kit_->renderer->render(frame_, size);
    }
    // A frame left undrawn is still laid out, so that its taps and the focus find what it holds.
    kit_->ui->begin(size);
    kit_->canvases->draw(engine_, size, *kit_->scene, targets_);
    if (options_.overlay) options_.overlay->draw(*kit_->ui, size, uiScaleFactor(size), targets_);
    focus_.setTargets(targets_);
    drawFocusRing();
    pointers_.setTargets(targets_);
    drawSkipped_ = !drawn;
    if (!drawn) return;
    kit_->ui->end();
    // A replay's screenshot replaces only a picture this game wrote; the command line's, any file.
    for (const std::string& shot : pendingShots_) shoot(shot, size, PngOverwrite::OnlyOwnPng);
    pendingShots_.clear();
    if (!options_.screenshot.empty() && last) shoot(options_.screenshot.string(), size, PngOverwrite::AnyFile);
    window_->swap();
    if (!options_.frameTimes.empty()) {
        const double shown = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        shownFrames_.push_back(ShownFrame{frameIndex_, shown, engine_.activeSceneName()});
    }
}

bool WindowSession::writeFrameTimes(std::string* error) const {
    std::string text;
    char line[64];
    for (const ShownFrame& f : shownFrames_) {
        std::snprintf(line, sizeof line, "%ld %.6f ", f.frame, f.seconds);
        text += line;
        text += f.scene.empty() ? "-" : f.scene;
        text += '\n';
    }
    const std::string problem = files::replaceAtomically(options_.frameTimes.string(), text);
    if (!problem.empty() && error) *error = "cannot write " + options_.frameTimes.string() + ": " + problem;
    return problem.empty();
}

void WindowSession::shoot(const std::string& file, glm::ivec2 size, PngOverwrite overwrite) {
    // Neither the picture nor its text ever replaces the save file, its backup, the lock or
    // the analytics events.
    const std::string& save = engine_.store().file();
    if (!save.empty()) {
        if (std::string problem = gameFileProblem(file, gameFilesIn(std::filesystem::path(save).parent_path()));
            !problem.empty()) {
            if (screenshotError_.empty()) screenshotError_ = problem;
            return;
        }
    }
    // A text that may not be written stops the picture too, so that nothing is half written.
    if (std::string problem = screenshotTextsProblem(file); !problem.empty()) {
        if (screenshotError_.empty()) screenshotError_ = problem;
        return;
    }
    std::string error;
    if (!writePng(file, readFramebuffer(size), &error, overwrite)) {
        if (screenshotError_.empty()) screenshotError_ = error.empty() ? "cannot write " + file : error;
        return;
    }
    // Beside the picture, what it shows in words: every text laid out in the frame, one a line.
    std::vector<std::string> texts;
    for (const LaidOutText& t : kit_->ui->recordedTexts()) texts.push_back(t.text);
    // Then where each lies and its colour, for the checks that measure what a player can read:
    // "@ X Y W H R G B TEXT", in pixels from the top-left and 8-bit colour.
    for (const LaidOutText& t : kit_->ui->recordedTexts()) {
        char box[96];
        std::snprintf(box, sizeof box, "@ %d %d %d %d %d %d %d ", static_cast<int>(std::lround(t.box.x)),
                      static_cast<int>(std::lround(t.box.y)), static_cast<int>(std::lround(t.box.w)),
                      static_cast<int>(std::lround(t.box.h)), static_cast<int>(std::lround(t.colour.r * 255.0f)),
                      static_cast<int>(std::lround(t.colour.g * 255.0f)),
                      static_cast<int>(std::lround(t.colour.b * 255.0f)));
        texts.push_back(box + t.text);
    }
    if (!writeScreenshotTexts(file, texts, &error) && screenshotError_.empty()) screenshotError_ = error;
}

int WindowSession::run() {
    previous_ = SDL_GetPerformanceCounter();
#if defined(__EMSCRIPTEN__)
    // The page calls for frames; the data folder follows each frame's save into the browser.
    web::onPageHidden([this] {
        goToBackground();
        web::persistNow(std::filesystem::path(engine_.store().file()).parent_path());
    });
    web::onContextLoss([this] { goToBackground(); }, [this] { rebuildGraphics(); });
    web::runFrames([this] { return frame(); }, [this] { return finish(); }, [this] { return drawSkipped_; });
#endif
    while (frame()) {
    }
    return finish();
}

void WindowSession::measureFrame(float seconds, bool frozen) {
    // The graphics quality follows what frames really take; a run of fixed frame times (a
    // replay, the screenshots) keeps the quality it was given, so its pictures are the same on
    // any machine. A frame under an ad, or one that built a scene, says nothing of the drawing.
    QualityGovernor& quality = graphicsQuality(engine_);
    const std::uint64_t loads = engine_.sceneLoadCount();
    if (options_.fixedDt || frozen || loads != measuredLoads_) {
        measuredLoads_ = loads;
        quality.restartMeasure();
        return;
    }
    quality.frameTook(seconds, &engine_.log());
}

bool WindowSession::frame() {
    drawSkipped_ = false;
    if (!takeInput()) return false;
    if (background_ || windowHidden_) {
        // Nothing runs in the background; the clock restarts on the way back.
        SDL_Delay(50);
        previous_ = SDL_GetPerformanceCounter();
        graphicsQuality(engine_).restartMeasure();
        return true;
    }
    const bool frozen = steer();
    const float measured = realFrameTime();
    const float dt = options_.fixedDt ? *options_.fixedDt : std::clamp(measured, 0.0f, kLongestFrame);
    measureFrame(measured, frozen);
    if (frozen) {
        standStill(dt);
    } else {
        engine_.step(dt);
        sounds_->update(engine_);
        // An ad that opened in this frame takes the pointers now, before the next frame's
        // events: a finger lifted then would otherwise click what it came down on.
        if (gameFrozen()) holdStill();
    }
#if defined(__EMSCRIPTEN__)
    web::persistIfChanged(std::filesystem::path(engine_.store().file()).parent_path());
#endif
    ++frameIndex_;
    return goesOn();
}

bool WindowSession::takeInput() {
    SDL_Event e;
    const bool replaying = replay_.has_value();
    while (SDL_PollEvent(&e)) {
        // A replay owns the input; the window's own events only close it.
        if (replaying && e.type != SDL_QUIT && !fromVirtualPad(e)) continue;
        handle(e);
    }
    if (quit_) return false;
    if (replaying)
        for (const InputEvent& in : replay_->takeFrame(frameIndex_)) apply(in);
    return true;
}

bool WindowSession::steer() {
    // The keys and controllers drive whenever they change (a replay's too); the keys are
    // what a recording keeps, not the driving they make.
    if (const DriveInput now = drive_.current(); !(now == keysDrive_)) {
        keysDrive_ = now;
        lastDrive_ = now;
    }
    if (options_.autoplay && options_.overlay && (adTapDown_ || gameFrozen())) closeAdAsAPlayer();
    const bool frozen = gameFrozen();
    if (frozen) return true;
    frozen_ = false;
    if (pauseWhenUnfrozen_) {
        pauseWhenUnfrozen_ = false;
        if (options_.onPause) options_.onPause();
    }
    // Under a full-screen layer the cart gets no driving, as the phone's game gets no touches.
    const bool blocked = options_.overlay && options_.overlay->blocksInput();
    drive(blocked ? DriveInput{} : lastDrive_);
    return false;
}

float WindowSession::realFrameTime() {
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    float measured = static_cast<float>(static_cast<double>(now - previous_) / ticks);
    if (!options_.fixedDt && measured < kShortestFrame && !kPagePacesFrames) {
        SDL_Delay(static_cast<Uint32>((kShortestFrame - measured) * 1000.0f));
        now = SDL_GetPerformanceCounter();
        measured = static_cast<float>(static_cast<double>(now - previous_) / ticks);
    }
    previous_ = now;
    return measured;
}

bool WindowSession::goesOn() {
    if (options_.frames > 0 && frameIndex_ >= options_.frames) return false;
    if ((options_.overlay && options_.overlay->wantsQuit()) || engine_.quitRequested()) {
        playerQuit_ = true;
        return false;
    }
    if (options_.frames == 0 && !options_.screenshot.empty()) return false;
    return !quit_;
}

int WindowSession::finish() {
    engine_.commitNow();
#if defined(__EMSCRIPTEN__)
    web::persistNow(std::filesystem::path(engine_.store().file()).parent_path());
    // The player closed the game (EXIT, YES): the page thanks them instead of a stopped game.
    if (playerQuit_) web::markPlayerQuit();
#endif
    int code = exitCode_;
    if (!options_.record.empty()) {
        std::string error;
        if (!record_.save(options_.record, &error)) {
            std::fprintf(stderr, "jinglecart: %s\n", error.c_str());
            code = 1;
        }
    }
    if (!screenshotError_.empty()) {
        std::fprintf(stderr, "jinglecart: %s\n", screenshotError_.c_str());
        code = 1;
    }
    if (std::string error; !options_.frameTimes.empty() && !writeFrameTimes(&error)) {
        std::fprintf(stderr, "jinglecart: %s\n", error.c_str());
        code = 1;
    }
    return code;
}

int runWindowed(Engine& engine, const WindowOptions& options) {
#if defined(__EMSCRIPTEN__)
    // The page goes on calling the session's frames after this call has been left (and its stack
    // frame reused), so the session lives as long as the page.
    WindowSession& session = *new WindowSession(engine, options);
#else
    WindowSession session(engine, options);
#endif
    std::string error;
    if (const int code = session.open(&error); code != 0) {
        std::fprintf(stderr, "jinglecart: %s\n", error.c_str());
        return code;
    }
    return session.run();
}

}  // namespace jc
