/*
 * Holds suspended routines in a list and resumes each one once the wait it recorded is over.
 * Starting a routine runs its first step at once, and the routine is stored only if that step left
 * it suspended on a wait. The wait travels through the coroutine's promise: setWait fills it in
 * and ready reads it on later passes. The list owns the coroutine handles, so a routine that ends,
 * fails or loses its owner has its handle destroyed here.
 */
#include "engine/core/routine_runner.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

#include <algorithm>

namespace jc {

namespace detail {
// Stores an absolute deadline on the clock the kind selects: at scaled time 10, a wait of 2
// seconds is due at 12.
void setWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until) {
    TimeState& t = Engine::current().time();
    WaitState& w = h.promise().wait;
    w.kind = kind;
    w.until = std::move(until);
    if (kind == WaitKind::ScaledSeconds)
        w.due = t.time + seconds;
    else if (kind == WaitKind::RealSeconds)
        w.due = t.realtimeSinceStartup + seconds;
    else
        w.due = 0;
}
}  // namespace detail

void WaitForLoad::await_suspend(Routine::Handle h) const {
    // The pointer is copied into the predicate, so the operation must outlive the wait; null
    // counts as finished.
    const AsyncOperation* op = operation;
    detail::setWait(h, WaitKind::Until, 0, [op] { return !op || op->isDone(); });
}

RoutineRunner::~RoutineRunner() {
    for (auto& a : active_) destroy(a);
}

void RoutineRunner::destroy(Active& a) {
    if (a.handle) a.handle.destroy();
    a.handle = {};
}

void RoutineRunner::start(Component& owner, Routine routine, std::string name) {
    // The raw handle now belongs to this function, so each path below must store or destroy it.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner.gameObject().activeInHierarchy()) {
        engine_->log().write(LogLevel::Warning,
                             "routine " + name + " not started: '" + owner.gameObject().name + "' is inactive");
        h.destroy();
        return;
    }
    Active a{Ref<Component>(owner), h, std::move(name), engine_->time().frameCount};
    if (step(a)) {
        active_.push_back(std::move(a));
    } else {
        destroy(a);
    }
}

bool RoutineRunner::step(Active& a) {
    Component* owner = a.owner.get();
    // Cleared before resuming, so the wait of the previous step cannot pass for a new one.
    a.handle.promise().wait = WaitState{};
    engine_->guarded(owner, a.name, [&] {
        a.handle.resume();
        if (auto e = a.handle.promise().error) {
            a.handle.promise().error = nullptr;
            std::rethrow_exception(e);
        }
    });
    a.suspendedFrame = engine_->time().frameCount;
    // Over when finished, failed (a failed step has no wait), or its owner went away meanwhile.
    return !a.handle.done() && a.handle.promise().wait.kind != WaitKind::None && a.owner &&
           a.owner->gameObject().activeInHierarchy();
}

bool RoutineRunner::ready(const Active& a, bool endOfFrame) const {
    const WaitState& w = a.handle.promise().wait;
    const TimeState& t = engine_->time();
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    // A routine suspended in frame 7 resumes in frame 8 at the earliest, even if it waited 0
    // seconds.
    if (a.suspendedFrame >= t.frameCount) return false;
    switch (w.kind) {
        case WaitKind::ScaledSeconds:
            return t.time + kDueTolerance >= w.due;
        case WaitKind::RealSeconds:
            return t.realtimeSinceStartup + kDueTolerance >= w.due;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !w.until || w.until();
        default:
            return false;
    }
}

void RoutineRunner::runDue(bool endOfFrame) {
    // Index loop: a step may start new routines, which are appended and have already run.
    const size_t n = active_.size();
    for (size_t i = 0; i < n && i < active_.size(); ++i) {
        if (!active_[i].handle || !active_[i].owner) continue;
        bool isReady = false;
        engine_->guarded(active_[i].owner.get(), active_[i].name, [&] { isReady = ready(active_[i], endOfFrame); });
        if (!isReady) continue;
        // Moved out because the step may append to the vector and reallocate it. The handle left
        // behind is emptied so stopAll cannot destroy the coroutine while it runs.
        Active a = std::move(active_[i]);
        active_[i].handle = {};
        if (step(a))
            active_[i] = std::move(a);
        else
            destroy(a);
    }
    purgeDead();
}

// Leaves emptied entries in place, so a runDue loop in progress keeps its indices; purgeDead
// erases them later.
void RoutineRunner::stopAll(const Component& owner) {
    for (auto& a : active_)
        if (a.handle && a.owner.get() == &owner) destroy(a);
}

void RoutineRunner::purgeDead() {
    for (auto& a : active_)
        if (a.handle && !a.owner) destroy(a);
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const Active& a) { return !a.handle; }),
                  active_.end());
}

}  // namespace jc
