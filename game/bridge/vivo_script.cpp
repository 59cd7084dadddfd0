#include "game/bridge/vivo_script.hpp"

#include "game/bridge/ad_manager.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

JC_METHODS(VivoScript, JC_METHOD(VivoScript, clickbtn), JC_METHOD(VivoScript, open))

namespace {
constexpr std::string_view kDayKey = keys::kGameCentreDay;
// The whole date of the last reward, as yyyymmdd: the day of the month alone would hide the
// offer again on the same day of every later month.
constexpr std::string_view kDateKey = keys::kGameCentreDate;

int dateNumber(const LocalTime& t) { return t.year * 10000 + t.month * 100 + t.day; }
}  // namespace

void VivoScript::Start() {
    const LocalTime now = Clock::now();
    const Store& store = engine().store();
    const int stored = store.getInt(kDayKey);
    Log::info("=======recourdday:" + std::to_string(stored));
    // A save from before the date was kept knows only the day of the month.
    const bool rewardedToday = store.hasKey(kDateKey) ? store.getInt(kDateKey) == dateNumber(now) : stored == now.day;
    btn1->setActive(!rewardedToday);
}

void VivoScript::clickbtn() { gamecenterLayer->setActive(true); }

void VivoScript::open() {
    ADManager::_instance->enterVivoGameCenter(weakAction(Ref<VivoScript>(this), [](VivoScript& self) {
        Log::info(" == enter==");
        self.btn1->setActive(false);
        self.btn2->setActive(false);
        ADManager::_instance->androidToast(std::string(GameTexts::shown("恭喜获得奖励")));
        const LocalTime now = Clock::now();
        self.engine().store().setInt(kDayKey, now.day);
        self.engine().store().setInt(kDateKey, dateNumber(now));
    }));
}

}  // namespace jc
