#include "game/bridge/vivo_script.hpp"

#include "game/bridge/ad_manager.hpp"

namespace jc {

JC_METHODS(VivoScript, JC_METHOD(VivoScript, clickbtn), JC_METHOD(VivoScript, open))

namespace {
constexpr const char* kDayKey = "vivo_gamecenter_day";
}

void VivoScript::Start() {
    const int today = Clock::now().day;
    const int stored = engine().store().getInt(kDayKey);
    Log::info("=======recourdday:" + std::to_string(stored));
    btn1->setActive(today != stored);
}

void VivoScript::clickbtn() { gamecenterLayer->setActive(true); }

void VivoScript::open() {
    ADManager::_instance->enterVivoGameCenter(weakAction(Ref<VivoScript>(this), [](VivoScript& self) {
        Log::info(" == enter==");
        self.btn1->setActive(false);
        self.btn2->setActive(false);
        ADManager::_instance->androidToast("恭喜获得奖励");
        self.engine().store().setInt(kDayKey, Clock::now().day);
    }));
}

}  // namespace jc
