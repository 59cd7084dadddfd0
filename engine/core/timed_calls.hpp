#pragma once
// Pending timed calls by method name, on scaled time. A binary heap ordered by due time, then
// by scheduling order, so calls due together run in the order they were made.
#include "engine/core/method_table.hpp"
#include "engine/core/object.hpp"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace jc {

class Component;

class TimedCalls {
public:
    struct Entry {
        Ref<Component> target;
        MethodFn fn;
        std::string name;
        float period;    // < 0: once
        bool cancelled;  // also set on a call that ran for the last time, until its slot is reused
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
    size_t size() const { return heap_.size() + deferred_.size(); }

private:
    // The heap holds small keys; the calls themselves stay put in their slots (a deque, so a
    // call scheduled while another runs never moves the one running), and a call that cancels
    // itself while it runs marks its own slot.
    struct Key {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
    };
    // The heap's order, as a type so the heap operations inline it.
    struct Later {
        bool operator()(const Key& a, const Key& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    void push(Key k);
    Key pop();
    void release(std::uint32_t slot);

    std::vector<Key> heap_;
    std::vector<Key> deferred_;
    std::deque<Entry> slots_;
    std::vector<std::uint32_t> free_;
    std::uint64_t nextSeq_ = 0;
};

template <class RunFn>
void TimedCalls::runDue(double now, RunFn&& run) {
    const std::uint64_t limit = nextSeq_;
    while (!heap_.empty() && heap_.front().due <= now) {
        Key k = pop();
        Entry& e = slots_[k.slot];
        if (e.cancelled || !e.target) {
            release(k.slot);
            continue;
        }
        if (k.seq >= limit) {
            deferred_.push_back(k);
            continue;
        }
        try {
            run(*e.target.get(), e.fn, e.name);
        } catch (...) {
            release(k.slot);
            throw;
        }
        if (e.period >= 0 && e.target && !e.cancelled) {
            // A repeating call catches up within the frame when its period is shorter than the
            // frame; a period of 0 runs once per frame.
            k.due = e.period > 0 ? k.due + e.period : now + 1e-9;
            if (e.period <= 0) k.seq = nextSeq_++;
            push(k);
        } else {
            release(k.slot);
        }
    }
    for (const Key& k : deferred_) push(k);
    deferred_.clear();
}

}  // namespace jc
