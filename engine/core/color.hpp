/*
 * A plain colour value with float channels, opaque white by default, that can be built from 0..255
 * integers.
 */
#pragma once
// An RGBA colour with components in 0..1.
namespace jc {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Nothing is clamped: 255 gives 1.0, but 510 would give 2.0.
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    // Compares the floats exactly, so colours a rounding error apart are unequal.
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace jc
