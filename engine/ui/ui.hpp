#pragma once
// The UI model: canvases, layout rectangles, labels, images, buttons, pointer events, sliders.
// Plain data that game code sets and the frontend draws and feeds with presses.
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/show_motion.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
