#pragma once
// The routines in flight, each owned by a component.
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace jc {

class Component;
class Engine;

class RoutineRunner {
public:
    explicit RoutineRunner(Engine& engine) : engine_(&engine) {}
    ~RoutineRunner();

    void start(Component& owner, Routine routine, std::string name);
    void stopAll(const Component& owner);
    // Resumes every routine whose wait is over; `endOfFrame` selects the end-of-frame waits.
    void runDue(bool endOfFrame);
    void purgeDead();
    size_t size() const { return active_.size(); }

private:
    struct Active {
        Ref<Component> owner;
        Routine::Handle handle;
        std::string name;
        std::uint64_t suspendedFrame;
    };
    bool ready(const Active& a, bool endOfFrame) const;
    // Runs one step inside the error boundary; false when the routine is over.
    bool step(Active& a);
    void destroy(Active& a);

    Engine* engine_;
    std::vector<Active> active_;
};

}  // namespace jc
