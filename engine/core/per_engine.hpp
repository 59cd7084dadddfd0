#pragma once
// Game state that reads like a static field but belongs to the engine that runs: each engine
// keeps its own value, starting from the initial one, and drops it when it goes, so nothing
// carries over from one engine (one run of the game, one test) to the next. The game declares
// `static inline PerEngine<int> Index;` and writes `PointCollection::Index = 2;` as it would a
// static; the value it reaches is the running engine's (the one stepping a frame, else the
// newest alive). With no engine running, a read gives the initial value and a write is lost.
#include "engine/core/object.hpp"

#include <memory>
#include <utility>

namespace jc {

namespace detail {
// The running engine's slot for `key` (empty until first used); null with no engine running.
std::shared_ptr<void>* perEngineSlot(const void* key);
}  // namespace detail

template <class T>
class PerEngine {
public:
    PerEngine() = default;
    explicit PerEngine(T initial) : initial_(std::move(initial)) {}
    PerEngine(const PerEngine&) = delete;
    PerEngine& operator=(const PerEngine&) = delete;

    // The running engine's value.
    T& value() const {
        std::shared_ptr<void>* slot = detail::perEngineSlot(this);
        if (!slot) {
            unattached_ = initial_;
            return unattached_;
        }
        if (!*slot) *slot = std::make_shared<T>(initial_);
        return *static_cast<T*>(slot->get());
    }
    operator T&() const { return value(); }
    T* operator->() const { return &value(); }
    PerEngine& operator=(T v) {
        value() = std::move(v);
        return *this;
    }

private:
    T initial_{};
    mutable T unattached_{};  // what is read and written while no engine runs
};

// A per-engine Ref<T>, read and written as the Ref is.
template <class T>
class PerEngineRef {
public:
    PerEngineRef() = default;
    PerEngineRef(const PerEngineRef&) = delete;
    PerEngineRef& operator=(const PerEngineRef&) = delete;

    const Ref<T>& ref() const { return ref_.value(); }
    operator const Ref<T>&() const { return ref(); }
    PerEngineRef& operator=(Ref<T> target) {
        ref_ = std::move(target);
        return *this;
    }

    T* get() const { return ref().get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return ref().operator->(); }
    T& operator*() const { return *ref(); }
    void reset() { ref_.value().reset(); }
    friend bool operator==(const PerEngineRef& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    PerEngine<Ref<T>> ref_;
};

}  // namespace jc
