#pragma once
// A fault in game code that the frame loop contains: an empty reference dereferenced, a scene
// array indexed out of range, an unknown host call. The hook, timed call, routine step or button
// handler that raised it stops there; the error is logged with its component and method, and the
// rest of the frame runs.
#include <stdexcept>
#include <string>

namespace jc {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace jc
