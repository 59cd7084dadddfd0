#pragma once
// One item's own translation: a replacement text and picture, used instead of the text table
// when the display language is not the one the scene is written in.
#include "engine/engine.hpp"

#include <optional>
#include <string>

namespace jc {

class ItemTransalte final : public Behaviour {
    JC_COMPONENT(ItemTransalte)
public:
    std::string transstr;               // the replacement text
    std::optional<Sprite> trancsprite;  // the replacement picture; may be empty

    // Translates the item as soon as its object is first active, so that a panel opened in the
    // middle of a frame is never drawn for a frame in the other language. Does nothing when the
    // display language is the authoring one, or when there is no manager.
    void Awake() override;
};

}  // namespace jc
