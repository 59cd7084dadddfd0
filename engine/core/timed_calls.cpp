#include "engine/core/timed_calls.hpp"

#include "engine/core/component.hpp"

#include <algorithm>

namespace jc {

void TimedCalls::push(Entry e) {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), later);
}

TimedCalls::Entry TimedCalls::pop() {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    return e;
}

void TimedCalls::schedule(Component& target, MethodFn fn, std::string name, double due, float period) {
    push(Entry{due, nextSeq_++, Ref<Component>(target), fn, std::move(name), period, false});
}

void TimedCalls::cancel(const Component& target, const std::string* name) {
    for (auto& e : heap_)
        if (e.target.get() == &target && (!name || e.name == *name)) e.cancelled = true;
    for (auto& e : deferred_)
        if (e.target.get() == &target && (!name || e.name == *name)) e.cancelled = true;
    if (running_ && running_->target.get() == &target && (!name || running_->name == *name)) running_->cancelled = true;
}

bool TimedCalls::pending(const Component& target, std::string_view name) const {
    for (const auto& e : heap_)
        if (!e.cancelled && e.target.get() == &target && e.name == name) return true;
    return false;
}

void TimedCalls::purgeDead() {
    heap_.erase(std::remove_if(heap_.begin(), heap_.end(), [](const Entry& e) { return e.cancelled || !e.target; }),
                heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), later);
}

} // namespace jc
