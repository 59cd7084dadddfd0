/*
 * Two pictures are scored by averaging each down to the same small greyscale grid, so that their
 * sizes need not match, and taking the mean of a similarity score over overlapping windows. The
 * check built on this loads a screenshot and its stored picture and requires the score to reach
 * the bar.
 */
#include "support/reference_pictures.hpp"
#include "support/clone_paths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace jc::test {
namespace {

constexpr int kSmallWidth = 160, kSmallHeight = 90;

// The picture's greyscale, each small pixel the mean of the block of the picture it covers.
std::vector<float> shrunk(const Picture& p) {
    std::vector<float> out(static_cast<size_t>(kSmallWidth) * kSmallHeight, 0.0f);
    for (int y = 0; y < kSmallHeight; ++y)
        for (int x = 0; x < kSmallWidth; ++x) {
            // At width 1280 each small pixel covers 8 columns. At width 80 small pixel 0 would
            // cover columns 0 to 0, that is none, so the maximum widens it to one and the division
            // below never meets a zero area.
            const int x0 = x * p.width / kSmallWidth, x1 = std::max(x0 + 1, (x + 1) * p.width / kSmallWidth);
            const int y0 = y * p.height / kSmallHeight, y1 = std::max(y0 + 1, (y + 1) * p.height / kSmallHeight);
            double sum = 0;
            for (int py = y0; py < y1; ++py)
                for (int px = x0; px < x1; ++px) sum += p.luminance(px, py);
            out[static_cast<size_t>(y) * kSmallWidth + static_cast<size_t>(x)] =
                static_cast<float>(sum / ((x1 - x0) * (y1 - y0)));
        }
    return out;
}

}  // namespace

float pictureLikeness(const Picture& a, const Picture& b) {
    // An empty picture has no pixels to average, so it is answered before shrunk reads any.
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return 0.0f;
    const std::vector<float> ga = shrunk(a), gb = shrunk(b);
    // 8×8 windows, half overlapping; the usual constants for 8-bit brightness.
    constexpr int kWindow = 8, kStep = 4;
    // These keep the quotient defined for flat windows: two equal flat ones have no variance, and
    // c2 over c2 still gives 1.
    constexpr double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    int windows = 0;
    // 21 steps down and 39 across make 819 windows.
    for (int wy = 0; wy + kWindow <= kSmallHeight; wy += kStep)
        for (int wx = 0; wx + kWindow <= kSmallWidth; wx += kStep) {
            double ma = 0, mb = 0;
            for (int y = wy; y < wy + kWindow; ++y)
                for (int x = wx; x < wx + kWindow; ++x) {
                    ma += ga[static_cast<size_t>(y) * kSmallWidth + static_cast<size_t>(x)];
                    mb += gb[static_cast<size_t>(y) * kSmallWidth + static_cast<size_t>(x)];
                }
            const double n = kWindow * kWindow;
            ma /= n;
            mb /= n;
            double va = 0, vb = 0, cov = 0;
            for (int y = wy; y < wy + kWindow; ++y)
                for (int x = wx; x < wx + kWindow; ++x) {
                    const double da = ga[static_cast<size_t>(y) * kSmallWidth + static_cast<size_t>(x)] - ma;
                    const double db = gb[static_cast<size_t>(y) * kSmallWidth + static_cast<size_t>(x)] - mb;
                    va += da * da;
                    vb += db * db;
                    cov += da * db;
                }
            va /= n - 1;
            vb /= n - 1;
            cov /= n - 1;
            // The first factor compares the means, the second the variation and how far it runs
            // together; opposite patterns have a negative covariance and pull the mean down.
            total += ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
            ++windows;
        }
    return windows ? static_cast<float>(total / windows) : 0.0f;
}

std::filesystem::path referencePicture(const std::string& name) {
    return std::filesystem::path(sourceDir()) / "docs" / "pictures" / (name + ".png");
}

void expectLooksLikeReference(const std::filesystem::path& shot, const std::string& name) {
    // Only the variable's presence counts, not its value.
    if (std::getenv("JC_RENEW_PICTURES")) return;
    const Picture taken = Picture::load(shot), stored = Picture::load(referencePicture(name));
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_GT(stored.width, 0) << referencePicture(name) << " is missing: scripts/readme-pictures makes it";
    ASSERT_GT(taken.width, 0) << shot << " is not a picture";
    EXPECT_GE(pictureLikeness(taken, stored), kLikenessBar)
        << shot << " no longer looks like " << referencePicture(name)
        << "; if the screen changed on purpose, scripts/readme-pictures renews the README's pictures";
}

}  // namespace jc::test
