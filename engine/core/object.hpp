#pragma once
// Base of everything in a scene that can be destroyed while others still point at it, and the
// reference type that reads empty once its target is gone.
#include "engine/core/script_error.hpp"

#include <memory>
#include <string>

namespace jc {

class Object;

// Shared between an object and every reference to it; cleared when the object dies.
struct Life {
    Object* target = nullptr;
};

class Object {
public:
    Object() : life_(std::make_shared<Life>(Life{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->target = nullptr; }

    const std::shared_ptr<Life>& life() const { return life_; }

private:
    std::shared_ptr<Life> life_;
};

// A reference to a scene object or component. It never dangles: once the target is destroyed
// it reads as empty, and dereferencing an empty reference raises a ScriptError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? target->life() : nullptr), ptr_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or null once it has been destroyed.
    T* get() const { return (life_ && life_->target) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw ScriptError("the reference is empty: its object was never set or has been destroyed");
        return *p;
    }

    std::shared_ptr<Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace jc
