#pragma once
// Calling component methods by name. Each component class lists its callable methods once, in
// a method table; timed calls, SendMessage and button bindings all resolve names through it.
#include "engine/core/script_error.hpp"

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace jc {

class Component;

// The optional argument of a call by name (a button's argument, a SendMessage value).
using Arg = std::variant<std::monostate, int, float, bool, std::string>;

std::string describe(const Arg& arg);

namespace detail {

// By value, also for a method taking `const std::string&`, which then binds to the copy.
template <class T>
std::remove_cvref_t<T> argAs(const Arg& arg) {
    using V = std::remove_cvref_t<T>;
    if (std::holds_alternative<std::monostate>(arg)) return V{};
    if constexpr (std::is_same_v<V, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    } else if constexpr (std::is_integral_v<V>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
        if (auto* b = std::get_if<bool>(&arg)) return static_cast<V>(*b);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(*f);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(*f);
        if (auto* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
    }
    throw ScriptError("the argument " + describe(arg) + " does not fit the method's parameter");
}

template <class M>
struct MemberTraits;
template <class C>
struct MemberTraits<void (C::*)()> {
    using Class = C;
    static constexpr int arity = 0;
};
template <class C, class A>
struct MemberTraits<void (C::*)(A)> {
    using Class = C;
    using Arg0 = A;
    static constexpr int arity = 1;
};

template <auto M>
void thunk(Component& self, const Arg& arg) {
    using Traits = MemberTraits<decltype(M)>;
    auto& obj = static_cast<typename Traits::Class&>(self);
    if constexpr (Traits::arity == 0) {
        (obj.*M)();
    } else {
        (obj.*M)(argAs<typename Traits::Arg0>(arg));
    }
}

}  // namespace detail

using MethodFn = void (*)(Component&, const Arg&);

struct MethodEntry {
    std::string_view name;
    MethodFn call;
};

class MethodTable {
public:
    MethodTable() = default;
    MethodTable(std::initializer_list<MethodEntry> entries) : entries_(entries) {}
    // The method of that name, or null.
    MethodFn find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return e.call;
        return nullptr;
    }
    const std::vector<MethodEntry>& entries() const { return entries_; }

private:
    std::vector<MethodEntry> entries_;
};

}  // namespace jc

// Inside a component class, first: its name for logs and its method table. Both are public,
// and so is what follows the macro until an access specifier says otherwise.
#define JC_COMPONENT(Class)                                       \
public:                                                           \
    std::string_view typeName() const override { return #Class; } \
    const ::jc::MethodTable& methods() const override;

// The same with the method table inline, for small classes (and classes local to a test).
#define JC_COMPONENT_INLINE(Class, ...)                           \
public:                                                           \
    std::string_view typeName() const override { return #Class; } \
    const ::jc::MethodTable& methods() const override {           \
        static const ::jc::MethodTable table{__VA_ARGS__};        \
        return table;                                             \
    }

// In the class's .cpp: the methods callable by name, e.g.
//   JC_METHODS(LevelManager, JC_METHOD(LevelManager, Next), JC_METHOD(LevelManager, Pause))
#define JC_METHOD(Class, name) \
    ::jc::MethodEntry { #name, &::jc::detail::thunk < &Class::name> }
#define JC_METHODS(Class, ...)                             \
    const ::jc::MethodTable& Class::methods() const {      \
        static const ::jc::MethodTable table{__VA_ARGS__}; \
        return table;                                      \
    }
#define JC_NO_METHODS(Class)                          \
    const ::jc::MethodTable& Class::methods() const { \
        static const ::jc::MethodTable table{};       \
        return table;                                 \
    }
