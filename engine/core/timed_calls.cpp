/*
 * Keeps timed calls in reusable slots, ordered by small heap keys that name the slots. Cancelling
 * only marks a slot; it returns to the free list when runDue or purgeDead drops its key. A slot
 * must therefore not be released while a key for it remains.
 */
#include "engine/core/timed_calls.hpp"

#include "engine/core/component.hpp"

#include <algorithm>

namespace jc {

void TimedCalls::push(Key k) {
    heap_.push_back(k);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

TimedCalls::Key TimedCalls::pop() {
    // Moves the earliest key to the back, where it can be removed cheaply.
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    const Key k = heap_.back();
    heap_.pop_back();
    return k;
}

void TimedCalls::release(std::uint32_t slot) {
    Entry& e = slots_[slot];
    // Makes cancel and pending skip the slot until schedule overwrites it.
    e.cancelled = true;
    e.target.reset();
    e.name.clear();
    free_.push_back(slot);
}

void TimedCalls::schedule(Component& target, MethodFn fn, std::string name, double due, float period) {
    Entry e{Ref<Component>(target), fn, std::move(name), period, false};
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        slots_[slot] = std::move(e);
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::move(e));
    }
    push(Key{due, nextSeq_++, slot});
}

void TimedCalls::cancel(const Component& target, const std::string* name) {
    for (auto& e : slots_)
        if (!e.cancelled && e.target.get() == &target && (!name || e.name == *name)) e.cancelled = true;
}

bool TimedCalls::pending(const Component& target, std::string_view name) const {
    for (const auto& e : slots_)
        if (!e.cancelled && e.target.get() == &target && e.name == name) return true;
    return false;
}

void TimedCalls::purgeDead() {
    std::vector<Key> kept;
    kept.reserve(heap_.size());
    for (const Key& k : heap_) {
        const Entry& e = slots_[k.slot];
        if (e.cancelled || !e.target)
            release(k.slot);
        else
            kept.push_back(k);
    }
    heap_ = std::move(kept);
    // Filtering can break the heap order, so it is rebuilt.
    std::make_heap(heap_.begin(), heap_.end(), Later{});
}

}  // namespace jc
