/*
 * Narrows the colliders that might touch a box by sorting boxes into ground cells of 8 units,
 * ignoring height. Each cell hashes to one of 4096 buckets of slot numbers. `place` stores the
 * cell range of a slot so that `remove` can later visit the same buckets. `query` reads the
 * buckets under its box and stamps slots to report each once; since cells can share a bucket, a
 * candidate may lie far away.
 */
#include "engine/physics/broad_phase.hpp"

#include <algorithm>
#include <cmath>

namespace jc::physics {

namespace {
constexpr float kFarCell = 1.0e6f;  // beyond any town; keeps the cell numbers within int

// Floor keeps cells even across zero: with cells of 8, -0.5 falls in cell -1 and 0.5 in cell 0.
// NaN would survive the clamp, so callers test for finite values first.
int cellOf(float v, float cell) { return static_cast<int>(std::floor(std::clamp(v / cell, -kFarCell, kFarCell))); }

void eraseValue(std::vector<std::uint32_t>& v, std::uint32_t value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) v.erase(it);
}
}  // namespace

BroadPhase::BroadPhase() : buckets_(kBuckets) {}

BroadPhase::Range BroadPhase::rangeOf(const Aabb& box) const {
    Range r;
    r.x0 = cellOf(box.min.x, kCell);
    r.z0 = cellOf(box.min.z, kCell);
    r.x1 = cellOf(box.max.x, kCell);
    r.z1 = cellOf(box.max.z, kCell);
    // Needs 64 bits, as clamped ranges can span two million cells a side. A box from 0 to 60 on
    // both axes covers 8 by 8 cells, exactly 64, and stays gridded; one reaching 64 covers 81 and
    // is oversize.
    const long long cells = (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.z1) - r.z0 + 1);
    r.oversize = cells > kMaxCells;
    return r;
}

bool BroadPhase::sameCells(const Range& a, const Range& b) {
    return a.placed == b.placed && a.oversize == b.oversize && a.x0 == b.x0 && a.z0 == b.z0 && a.x1 == b.x1 &&
           a.z1 == b.z1;
}

std::uint32_t BroadPhase::bucketOf(int x, int z) {
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return h & (kBuckets - 1);
}

void BroadPhase::place(std::uint32_t slot, const Aabb& box) {
    const bool finite =
        std::isfinite(box.min.x) && std::isfinite(box.min.z) && std::isfinite(box.max.x) && std::isfinite(box.max.z);
    if (!finite) {
        remove(slot);
        return;
    }
    Range r = rangeOf(box);
    r.placed = true;
    // Most moves stay within the same cells (a car covers one or two for many steps).
    if (slot < ranges_.size() && sameCells(ranges_[slot], r)) return;
    // Must run before `ranges_[slot]` is overwritten: the old range tells which buckets still hold
    // the slot.
    remove(slot);
    if (ranges_.size() <= slot) ranges_.resize(slot + 1);
    if (r.oversize) {
        oversize_.push_back(slot);
    } else {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) {
                auto& b = buckets_[bucketOf(x, z)];
                // Several cells of one box can share a bucket; one entry serves them all.
                if (std::find(b.begin(), b.end(), slot) == b.end()) b.push_back(slot);
            }
    }
    ranges_[slot] = r;
}

void BroadPhase::remove(std::uint32_t slot) {
    if (slot >= ranges_.size() || !ranges_[slot].placed) return;
    const Range r = ranges_[slot];
    if (r.oversize) {
        eraseValue(oversize_, slot);
    } else {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) eraseValue(buckets_[bucketOf(x, z)], slot);
    }
    ranges_[slot] = Range{};
}

void BroadPhase::mark(std::uint32_t slot, std::vector<std::uint32_t>& out) {
    if (stamp_[slot] == queryId_) return;
    stamp_[slot] = queryId_;
    out.push_back(slot);
}

void BroadPhase::query(const Aabb& box, std::uint32_t self, std::vector<std::uint32_t>& out) {
    if (stamp_.size() < ranges_.size()) stamp_.resize(ranges_.size(), 0);
    // After a wrap to 0, old stamps could match new ids, so they are cleared and counting restarts
    // at 1.
    if (++queryId_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        queryId_ = 1;
    }
    // Stamping `self` first makes `mark` skip it; UINT32_MAX lies past the last slot and leaves
    // nobody out.
    if (self < stamp_.size()) stamp_[self] = queryId_;
    for (std::uint32_t s : oversize_) mark(s, out);
    if (!(std::isfinite(box.min.x) && std::isfinite(box.min.z) && std::isfinite(box.max.x) && std::isfinite(box.max.z)))
        return;
    const Range r = rangeOf(box);
    if (r.oversize) {
        // A huge query box: walk the placed slots instead of the cells.
        for (std::uint32_t s = 0; s < ranges_.size(); ++s) {
            const Range& o = ranges_[s];
            if (!o.placed || o.oversize) continue;
            if (o.x1 < r.x0 || o.x0 > r.x1 || o.z1 < r.z0 || o.z0 > r.z1) continue;
            mark(s, out);
        }
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z)
            for (std::uint32_t s : buckets_[bucketOf(x, z)]) mark(s, out);
}

}  // namespace jc::physics
