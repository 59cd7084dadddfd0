#pragma once

namespace jc {

// A rectangle in window pixels, origin at the top left, y down: where the interface draws and
// where a press lands.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

}  // namespace jc
