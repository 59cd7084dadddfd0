#pragma once
// Small helpers of level play: components a level object must carry, and coin sums.
#include "engine/engine.hpp"

#include <string>

namespace jc::level {

// The component of type T on the object `go` refers to; a ScriptError naming `what` when the
// object is gone or carries none.
template <class T>
T& componentOn(const Ref<GameObject>& go, const char* what) {
    if (T* c = go->getComponent<T>()) return *c;
    throw ScriptError(std::string(what) + " '" + go->name + "' lacks a component it needs");
}

// `value + delta` kept within 32 bits: a balance edited by hand to near the limit stays at the
// limit instead of wrapping round to a negative number.
int addClamped(int value, long long delta);

}  // namespace jc::level
