#pragma once
// Pending timed calls by method name, on scaled time. A binary heap ordered by due time, then
// by scheduling order, so calls due together run in the order they were made.
#include "engine/core/method_table.hpp"
#include "engine/core/object.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace jc {

class Component;

class TimedCalls {
public:
    struct Entry {
        double due;
        std::uint64_t seq;
        Ref<Component> target;
        MethodFn fn;
        std::string name;
        float period;      // < 0: once
        bool cancelled;
    };

    void schedule(Component& target, MethodFn fn, std::string name, double due, float period);
    void cancel(const Component& target, const std::string* name);
    bool pending(const Component& target, std::string_view name) const;
    // Runs every call due at `now` that was scheduled before this pass began; calls scheduled
    // during the pass wait for the next frame. `run` performs one call inside the error boundary.
    template <class RunFn>
    void runDue(double now, RunFn&& run);
    // Drops the calls of destroyed components (after a scene change).
    void purgeDead();
    size_t size() const { return heap_.size(); }

private:
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void push(Entry e);
    Entry pop();

    std::vector<Entry> heap_;
    std::vector<Entry> deferred_;
    // The call being run, out of the heap meanwhile: a repeating call that cancels itself (the
    // walk that ends on arrival) must not be put back.
    Entry* running_ = nullptr;
    std::uint64_t nextSeq_ = 0;
};

template <class RunFn>
void TimedCalls::runDue(double now, RunFn&& run) {
    const std::uint64_t limit = nextSeq_;
    while (!heap_.empty() && heap_.front().due <= now) {
        Entry e = pop();
        if (e.cancelled || !e.target) continue;
        if (e.seq >= limit) {
            deferred_.push_back(std::move(e));
            continue;
        }
        running_ = &e;
        try {
            run(*e.target.get(), e.fn, e.name);
        } catch (...) {
            running_ = nullptr;
            throw;
        }
        running_ = nullptr;
        if (e.period >= 0 && e.target && !e.cancelled) {
            // A repeating call catches up within the frame when its period is shorter than the
            // frame; a period of 0 runs once per frame.
            e.due = e.period > 0 ? e.due + e.period : now + 1e-9;
            if (e.period <= 0) e.seq = nextSeq_++;
            push(std::move(e));
        }
    }
    for (auto& e : deferred_) push(std::move(e));
    deferred_.clear();
}

} // namespace jc
