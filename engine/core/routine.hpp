#pragma once
// Step-wise routines: C++20 coroutines owned by a component. A routine runs up to its first wait
// when it is started, then resumes from the engine's routine phase whenever its wait is over:
//
//   Routine LevelManager::showInsert() {
//       co_await WaitRealSeconds{1.5f};
//       ADManager::_instance->showInsert();
//   }
//   startRoutine(showInsert(), "showInsert");
//
// Every wait but WaitEndOfFrame resumes at the earliest in the next frame. A routine stops for
// good when its object is deactivated or destroyed, so one started just before its scene goes
// away never resumes. A script error inside a step ends the routine and is logged.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's C++ library (Emscripten 3.1) still has coroutines under experimental/;
// the compiler finds them there, and these names make the code below read the same.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace jc {

class AsyncOperation;

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double due = 0;               // scaled or real time, by kind
    std::function<bool()> until;  // for WaitKind::Until
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
// Fills in the routine's wait from inside await_suspend; the time values come from the engine.
void setWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until = {});
}  // namespace detail

struct WaitSeconds {  // seconds of scaled game time; stands still at time scale 0
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::ScaledSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // seconds of real time, whatever the time scale
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {  // resumes in the next frame's routine phase
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {  // resumes after this frame has been drawn
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

// Polled once per frame, from the next frame on. g++ 12 destroys non-trivial temporaries of a
// co_await operand twice, so the condition must be a named variable (a temporary lambda does
// not compile) and the awaiter keeps only a pointer to it; the promise owns a copy.
//   auto loaded = [op] { return op->isDone(); };
//   co_await WaitUntil(loaded);
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F& condition) : make_(&makeFrom<F>), source_(&condition) {}
    // A temporary condition (an rvalue) is refused.
    template <class F>
    explicit WaitUntil(const F&& condition) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::Until, 0, make_(source_)); }
    void await_resume() const noexcept {}

private:
    template <class F>
    static std::function<bool()> makeFrom(const void* f) {
        return *static_cast<const F*>(f);
    }
    std::function<bool()> (*make_)(const void*);
    const void* source_;
};

// Waits until an asynchronous scene load has replaced the scene.
struct WaitForLoad {
    const AsyncOperation* operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace jc
