#pragma once
// An action without arguments that the bridge keeps and runs later: the success or failure of a
// rewarded video, a game-centre entry, the exit, a timed action. Copies share one identity, so
// the bridge can tell whether an action is already pending.
//
// The bridge runs an action whenever the host answers, which may be after the scene that asked
// is gone. Build actions with weakAction, which holds the controller by Ref and does nothing once
// the controller has been destroyed:
//
//   ADManager::_instance->showVideo(weakAction(Ref<LevelManager>(this), [](LevelManager& lm) {
//       lm.SkipLevel();
//   }), {});
//
// Never capture `this` or a raw pointer to a scene object in an action.
#include "engine/core/object.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace jc {

class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    // A new action (a new identity) running `fn`.
    explicit Action(std::function<void()> fn)
        : fn_(fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr) {}

    explicit operator bool() const { return fn_ != nullptr; }
    void operator()() const {
        if (fn_) (*fn_)();
    }
    // The same action: made once and copied, not merely doing the same.
    friend bool operator==(const Action& a, const Action& b) { return a.fn_ == b.fn_; }

private:
    std::shared_ptr<const std::function<void()>> fn_;
};

// An action that calls fn(owner) while `owner` lives, and does nothing after.
template <class T, class Fn>
Action weakAction(Ref<T> owner, Fn fn) {
    return Action([owner = std::move(owner), fn = std::move(fn)] {
        if (T* target = owner.get()) fn(*target);
    });
}

}  // namespace jc
