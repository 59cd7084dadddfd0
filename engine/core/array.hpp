#pragma once
// The arrays a scene fills into component fields (carts, level objects, textures). Indexing
// past the end raises a ScriptError instead of reading memory, so a stored value that does not
// fit the scene (a hand-edited "CartNo") stops one step of game code and nothing else.
#include "engine/core/script_error.hpp"

#include <initializer_list>
#include <string>
#include <vector>

namespace jc {

template <class T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : items_(items) {}
    explicit Array(std::vector<T> items) : items_(std::move(items)) {}

    T& operator[](long long index) { return items_[checked(index)]; }
    const T& operator[](long long index) const { return items_[checked(index)]; }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    void push_back(T item) { items_.push_back(std::move(item)); }
    void resize(int n) { items_.resize(static_cast<size_t>(n)); }
    void clear() { items_.clear(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::vector<T>& items() { return items_; }

private:
    size_t checked(long long index) const {
        if (index < 0 || index >= static_cast<long long>(items_.size()))
            throw ScriptError("index " + std::to_string(index) + " is outside an array of " +
                              std::to_string(items_.size()));
        return static_cast<size_t>(index);
    }

    std::vector<T> items_;
};

}  // namespace jc
