#include "game/classic/coin_video.hpp"

#include "game/bridge/ad_manager.hpp"
#include "game/classic/main_menu_code.hpp"

namespace jc {

JC_METHODS(CoinVideo, JC_METHOD(CoinVideo, Watch))

// The video's outcome arrives later as a host message; by then the scene may have reloaded,
// and then the action does nothing.
void CoinVideo::Watch() {
    ADManager::_instance->showVideo(weakAction(Ref<CoinVideo>(this),
                                               [](CoinVideo&) {
                                                   if (MainMenuCode* menu = MainMenuCode::instance.get())
                                                       menu->SPVideo100();
                                               }),
                                    {});
}

}  // namespace jc
