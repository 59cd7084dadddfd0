/*
 * Forwards each test button to the bridge with fixed sample arguments; the reward actions only
 * write a log line. The methods are reached by name, from the buttons and from the timed calls.
 */
#include "game/bridge/demo.hpp"

#include "game/bridge/ad_manager.hpp"
#include "platform/host/android_host.hpp"

namespace jc {

JC_METHODS(Demo, JC_METHOD(Demo, hide), JC_METHOD(Demo, show), JC_METHOD(Demo, showInsert), JC_METHOD(Demo, showVideo),
           JC_METHOD(Demo, showBanner), JC_METHOD(Demo, hidNative), JC_METHOD(Demo, showNative), JC_METHOD(Demo, slts),
           JC_METHOD(Demo, more), JC_METHOD(Demo, yszc), JC_METHOD(Demo, exitgame), JC_METHOD(Demo, enterGameCenter))

void Demo::Start() {
    // Both delays count from Start, so the menu is off for 4 - 2 = 2 seconds.
    invoke("hide", 2.0f);
    invoke("show", 4.0f);
    Log::info(AndroidHost::countryCode());
}

void Demo::hide() { menu->setActive(false); }
void Demo::show() { menu->setActive(true); }

void Demo::showInsert() { ADManager::_instance->showInsert(); }
void Demo::showVideo() {
    // Only the success action is filled in; the failure action is passed empty.
    ADManager::_instance->showVideo(Action([] { Log::info("这里写获得奖励的方法"); }), {});
}
void Demo::showBanner() { ADManager::_instance->showBanner(); }
void Demo::hidNative() { ADManager::_instance->hideNative(); }
void Demo::showNative() { ADManager::_instance->showNative(30, 10, 40); }
void Demo::slts() { ADManager::_instance->showslts(16, std::nullopt); }
void Demo::more() { ADManager::_instance->more(); }
void Demo::yszc() { ADManager::_instance->yizc(); }
void Demo::exitgame() { ADManager::_instance->exitGame(); }
void Demo::enterGameCenter() { ADManager::_instance->enterVivoGameCenter(sharedGameCentreAction()); }

// An empty action means not made yet, so after resetBridgeRunState the next call makes a new one.
Action& Demo::sharedGameCentreAction() {
    if (!gameCentreAction.value()) gameCentreAction = Action([] { Log::info("获得奖励"); });
    return gameCentreAction;
}

}  // namespace jc
