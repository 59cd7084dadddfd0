#pragma once
// The broad phase of the physics step (internal to engine/physics): a uniform grid over the
// ground plane. Each collider sits in the cells its box covers; one covering very many cells (a
// ground slab) goes to a short list that every query sees. Queries return candidates by slot;
// the exact tests come after.
#include "engine/physics/shapes.hpp"

#include <cstdint>
#include <vector>

namespace jc::physics {

class BroadPhase {
public:
    BroadPhase();

    // Puts `slot` where `box` says, taking it out of where it was. A non-finite box leaves the
    // slot out of the grid.
    void place(std::uint32_t slot, const Aabb& box);
    void remove(std::uint32_t slot);
    // Appends every slot whose cells meet `box`, each once; `self` is left out.
    void query(const Aabb& box, std::uint32_t self, std::vector<std::uint32_t>& out);

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool placed = false;
        bool oversize = false;
    };
    static constexpr float kCell = 8.0f;
    static constexpr int kMaxCells = 64;
    static constexpr std::uint32_t kBuckets = 4096;

    Range rangeOf(const Aabb& box) const;
    static bool sameCells(const Range& a, const Range& b);
    static std::uint32_t bucketOf(int x, int z);
    void mark(std::uint32_t slot, std::vector<std::uint32_t>& out);

    std::vector<std::vector<std::uint32_t>> buckets_;
    std::vector<std::uint32_t> oversize_;
    std::vector<Range> ranges_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t queryId_ = 0;
};

}  // namespace jc::physics
