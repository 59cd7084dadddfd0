/*
 * Finds the running engine's slot for a key, a PerEngine object's own address.
 */
#include "engine/core/per_engine.hpp"

#include "engine/core/engine.hpp"

#include <unordered_map>

namespace jc::detail {

namespace {
struct PerEngineValues {
    std::unordered_map<const void*, std::shared_ptr<void>> slots;
};
}  // namespace

std::shared_ptr<void>* perEngineSlot(const void* key) {
    if (!Engine::exists()) return nullptr;
    // Indexing adds an empty slot on first use; rehashing does not move existing ones.
    return &Engine::current().extension<PerEngineValues>().slots[key];
}

}  // namespace jc::detail
