#pragma once
// The daily reward for entering the game centre: the offer button shows unless a reward was
// taken on this day of the month; the reward is a toast. Only the day of the month counts, so a
// reward on the 5th also hides the offer on the 5th of a later month.
#include "engine/engine.hpp"

namespace jc {

class VivoScript final : public Behaviour {
    JC_COMPONENT(VivoScript)
public:
    Ref<GameObject> gamecenterLayer;  // the panel that offers the entry
    Ref<GameObject> btn1;             // the offer button
    Ref<GameObject> btn2;             // the entry button on the panel

    // Shows btn1 unless today's day of the month is the stored one.
    void Start() override;
    // Opens the offer panel.
    void clickbtn();
    // Asks the host for the game centre; the reward follows the host's success message.
    void open();
};

}  // namespace jc
