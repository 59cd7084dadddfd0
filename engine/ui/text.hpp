#pragma once
// A text label. The frontend draws it with the named font (the CJK face by default).
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

#include <string>

namespace jc {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Behaviour {
    JC_COMPONENT(Text)
public:
    std::string text;
    std::string font = "default";
    int fontSize = 28;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool outline = false;
    bool shadow = false;  // a soft shadow under the letters, as a raised button's caption has
};

}  // namespace jc
