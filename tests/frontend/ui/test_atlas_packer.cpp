/*
 * Fills one atlas page until the packer refuses, checking each rectangle against those before it,
 * then probes sizes at the edge of fitting.
 */
#include "frontend/ui/atlas_packer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace jc {
namespace {

struct Box {
    glm::ivec2 at;
    glm::ivec2 size;
};

// Boxes exactly the gutter apart pass: one ending at x 11 and one starting at 12 do not overlap
// with a gutter of 1.
bool overlap(const Box& a, const Box& b, int gutter) {
    return a.at.x < b.at.x + b.size.x + gutter && b.at.x < a.at.x + a.size.x + gutter &&
           a.at.y < b.at.y + b.size.y + gutter && b.at.y < a.at.y + a.size.y + gutter;
}

TEST(AtlasPacker, PlacesWithoutOverlapInsideThePageUntilFull) {
    AtlasPacker packer(256, 256, 1);
    std::vector<Box> placed;
    for (int i = 0;; ++i) {
        // Widths run 10 to 32 and heights 8 to 26, the same on each run.
        const glm::ivec2 size(10 + (i * 7) % 23, 8 + (i * 5) % 19);
        const auto at = packer.place(size.x, size.y);
        if (!at) break;
        const Box box{*at, size};
        EXPECT_GE(box.at.x, 1);
        EXPECT_GE(box.at.y, 1);
        EXPECT_LE(box.at.x + size.x, 255);
        EXPECT_LE(box.at.y + size.y, 255);
        for (const Box& other : placed) ASSERT_FALSE(overlap(box, other, 1)) << "item " << i;
        placed.push_back(box);
    }
    EXPECT_GT(placed.size(), 80u);
}

TEST(AtlasPacker, RefusesItemsThatCanNeverFit) {
    AtlasPacker packer(64, 64, 1);
    EXPECT_FALSE(packer.place(63, 10));
    EXPECT_FALSE(packer.place(0, 10));
    EXPECT_FALSE(packer.place(10, -1));
    // 62 plus a gutter of 1 on both sides fills 64 exactly; 63 would need 65.
    EXPECT_TRUE(packer.place(62, 62));
}

}  // namespace
}  // namespace jc
