/*
 * Presses the button of the first listed step whose page is active, at most once per pause.
 */
#include "game/menu/menu_auto_player.hpp"

namespace jc {

JC_NO_METHODS(MenuAutoPlayer)

void MenuAutoPlayer::Update() {
    const double now = Time::time();
    if (now - lastTap_ < pause) return;
    for (Step& step : Steps) {
        if (!step.page || !step.page->activeInHierarchy()) continue;
        if (step.button && step.button->press()) {
            // Only a successful press restarts the pause; a refused one is tried again next frame.
            lastTap_ = now;
            Log::info("autoplay: menu taps " + step.button->gameObject().path());
        }
        return;
    }
}

}  // namespace jc
