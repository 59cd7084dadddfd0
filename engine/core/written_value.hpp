#pragma once
// A public field that tells its owner of every assignment: it reads as its value (`get()` where
// a template wants the value's own type) and counts each write, so that what keeps something
// made from it (a transform's local matrix, the physics world's shapes) hears of the few values
// that changed instead of comparing them all. Assigning the same value counts too: it only costs
// a remake. Writing a part (`.x`) does not compile, on purpose: that write would go unseen.
#include <cstdint>

namespace jc {

template <class T, class Owner, void (*Written)(Owner&)>
class WrittenValue {
public:
    WrittenValue(Owner& owner, const T& v) : value_(v), owner_(&owner) {}
    WrittenValue(const WrittenValue&) = delete;
    // Assigning a value to itself is an ordinary write of the same value: it counts and tells.
    WrittenValue& operator=(const WrittenValue& other) {  // NOLINT(bugprone-unhandled-self-assignment)
        return *this = other.value_;
    }
    WrittenValue& operator=(const T& v) {
        value_ = v;
        ++writes_;
        Written(*owner_);
        return *this;
    }
    WrittenValue& operator+=(const T& v) { return *this = value_ + v; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    friend bool operator==(const WrittenValue& a, const T& b) { return a.value_ == b; }
    // How many times it has been assigned (wrapping round after 2^32).
    std::uint32_t writes() const { return writes_; }

private:
    T value_;
    std::uint32_t writes_ = 0;
    Owner* owner_;
};

}  // namespace jc
