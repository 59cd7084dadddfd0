#include "game/menu/collion_enter.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/level_support.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/menu/menu_motion.hpp"
#include "game/state/save_keys.hpp"

#include <chrono>

namespace jc {

JC_METHODS(CollionEnter, JC_METHOD(CollionEnter, SpinPressed))

namespace {

Store& store() { return Engine::current().store(); }

struct DailyPrize {
    const char* text;
    int next;
};
// Steps 1 to 7 of the seven-day sequence; the coins are the text read as a number.
constexpr DailyPrize kPrizes[] = {{"50", 2}, {"100", 3}, {"50", 4}, {"200", 5}, {"300", 6}, {"500", 7}, {"1000", 1}};

int daysInMonth(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(static_cast<unsigned>(month))))
            .day()));
}

}  // namespace

int CollionEnter::dayNumber(const LocalTime& t) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
                              std::chrono::day(static_cast<unsigned>(t.day))};
    return static_cast<int>(sys_days(date).time_since_epoch().count());
}

std::string CollionEnter::dayLabel(int n) { return GameTexts::shown("{} : DAY REWARD", std::to_string(n)); }

namespace {

constexpr std::string_view kUsedKey = keys::kSpinUsedDate;

bool validDate(int date) { return date >= 0 && date <= CollionEnter::kLastDate; }
bool validDayOfMonth(int day) { return day >= 0 && day <= 31; }

// The stored calendar day under `key`, when the save has one in range.
std::optional<int> storedCalendarDay(std::string_view key) {
    if (!store().hasKey(key)) return std::nullopt;
    const int date = store().getInt(key);
    if (!validDate(date)) return std::nullopt;
    return date;
}

}  // namespace

// The calendar day a key pair names: the date key when the save has it in range, else the
// latest day up to today with the stored day of the month (0 standing for the last day of the
// month before); nothing when neither is in range.
std::optional<int> CollionEnter::storedDate(std::string_view dateKey, std::string_view dayKey,
                                            const LocalTime& now) const {
    if (auto date = storedCalendarDay(dateKey)) return date;
    const int dom = store().getInt(dayKey);
    if (!validDayOfMonth(dom)) return std::nullopt;
    const int today = dayNumber(now);
    if (dom <= now.day) return today - (now.day - dom);
    const int prevMonth = now.month == 1 ? 12 : now.month - 1;
    const int prevYear = now.month == 1 ? now.year - 1 : now.year;
    return today - now.day - (daysInMonth(prevYear, prevMonth) - dom);
}

int CollionEnter::countNumber(const LocalTime& now, int ahead) const {
    const std::optional<int> before = storedDate(keys::kSpinDate, keys::kSpinDay, now);
    if (!before) return 1;
    const int n = dayNumber(now) - *before + ahead;  // both in range: no overflow
    return n > 7 || n < 1 ? 1 : n;
}

void CollionEnter::setButtonAvailable() {
    SpinButton->interactable = true;
    if (Animator* invite = SpinButton->gameObject().getComponent<Animator>()) invite->setEnabled(true);
}

void CollionEnter::setPointerCollider(bool on) {
    if (BoxCollider* box = spinhandler->getComponent<BoxCollider>()) box->setEnabled(on);
}

void CollionEnter::Start() {
    const LocalTime now = engine().clock().now();
    const int today = dayNumber(now);
    if (!store().hasKey(keys::kCurrentDay)) {
        store().setInt(keys::kTimeToSpin, 1);
        day = now.day;
        store().setInt(keys::kCurrentDay, day);
        store().setInt(keys::kCurrentDate, today);
        setButtonAvailable();
        CLIKtEXT->setActive(true);
        store().setInt(keys::kSpinDay, day - 1);
        store().setInt(keys::kSpinDate, today - 1);
        store().setInt(kUsedKey, today - 1);
        ONCE = true;
    }
    day = now.day;
    const std::optional<int> current = storedDate(keys::kCurrentDate, keys::kCurrentDay, now);
    if (!current || today > *current) {
        setButtonAvailable();
        store().setInt(keys::kCurrentDay, day);
        store().setInt(keys::kCurrentDate, today);
        // Not used since it became available today.
        const std::optional<int> used = storedCalendarDay(kUsedKey);
        if (!used || *used >= today) store().setInt(kUsedKey, today - 1);
        ONCE = true;
    } else if (const std::optional<int> used = storedCalendarDay(kUsedKey); used && *used < *current) {
        // The spin that became available on an earlier load has not been used yet.
        setButtonAvailable();
        ONCE = true;
    }
    if (SpinButton->interactable) {
        const std::optional<int> before = storedDate(keys::kSpinDate, keys::kSpinDay, now);
        const int n = before ? today - *before : 0;
        if (n >= 8 || n < 1) {
            store().setInt(keys::kSpinDay, day - 1);
            store().setInt(keys::kSpinDate, today - 1);
        }
        NextDay->text = dayLabel(n >= 8 || n < 1 ? 1 : n);
        CLIKtEXT->setActive(true);
        showCountdown(false);
    } else {
        CLIKtEXT->setActive(false);
        showTomorrow(now);
        showCountdown(true);
    }
}

void CollionEnter::showTomorrow(const LocalTime& now) { NextDay->text = dayLabel(countNumber(now, 1)); }

void CollionEnter::showCountdown(bool on) {
    ReminingTime->gameObject().setActive(on);
    if (NextSpinIn) NextSpinIn->setActive(on);
    if (on) updateCountdown();
}

void CollionEnter::Update() {
    if (spinspeed > -0.3f && !SpinCheck) {
        spinspeed -= 0.01f;
    } else if (spinspeed < 0.3f && !SpinStopcheck) {
        SpinCheck = true;
        spinspeed += 0.01f;
    } else {
        SpinStopcheck = true;
        setPointerCollider(true);
    }
    SpinRing->transform().rotate({0.0f, 0.0f, spinangle * spinspeed * Time::deltaTime()});
    // The player left the wheel's page before the stop: the coins paid show at once.
    if (turning_ && !SpinRing->activeInHierarchy()) showCoins();
}

void CollionEnter::FixedUpdate() {
    if (SpinButton->interactable) return;
    updateCountdown();
}

void CollionEnter::updateCountdown() {
    const LocalTime now = engine().clock().now();
    const int r = 24 * 3600 - (now.hour * 3600 + now.minute * 60 + now.second);
    Hourcur = r / 3600;
    Mintcur = (r % 3600) / 60;
    scecur = r % 60;
    ReminingTime->text = std::to_string(Hourcur) + ":" + std::to_string(Mintcur) + ":" + std::to_string(scecur);
}

void CollionEnter::OnTriggerEnter(Collider& other) {
    Transform& segment = other.gameObject().transform();
    if (segment.childCount() == 0) return;
    Text* label = segment.child(0).gameObject().getComponent<Text>();
    if (!label || label->text != SpinDeilyCoins->text || !ONCE) return;
    spinspeed = 0;
    showPrizeOn(segment);
    SpinDeilyCoins->gameObject().setActive(true);
    label->gameObject().setActive(false);
    MainMenuScript::Instance->ClamPanalFun();
    setPointerCollider(false);
    SpinButton->interactable = false;
    showTomorrow(engine().clock().now());
    showCountdown(true);
    ONCE = false;
    if (turning_) showCoins();
    turning_ = false;
}

// The prize text stands on the segment the wheel stopped at, where that segment's label was.
void CollionEnter::showPrizeOn(const Transform& segment) {
    const WheelFace* face = SpinRing->getComponent<WheelFace>();
    const RectTransform* ring = SpinRing->getComponent<RectTransform>();
    RectTransform* prize = SpinDeilyCoins->gameObject().getComponent<RectTransform>();
    if (!face || !ring || !prize || SpinDeilyCoins->gameObject().parent() != SpinRing->parent()) return;
    prize->anchoredPosition = ring->anchoredPosition + face->placeOf(segment);
}

void CollionEnter::showCoins() {
    MainMenuScript::Instance->ScoreText->text = std::to_string(store().getInt(keys::kTotalSP));
}

void CollionEnter::spin(const Ref<Animator>& ANIM) {
    if (ANIM) ANIM->setEnabled(false);
    spinangle = 360;
    setPointerCollider(false);
    spinspeed = Random::range(1.0f, 5.0f);
    SpinCheck = false;
    SpinStopcheck = false;
    SpinDeilyCoins->gameObject().setActive(false);
    CLIKtEXT->setActive(false);
    const int step = store().getInt(keys::kTimeToSpin);
    if (step >= 1 && step <= 7) {
        const DailyPrize& prize = kPrizes[step - 1];
        store().setInt(keys::kTimeToSpin, prize.next);
        SpinDeilyCoins->text = prize.text;
        store().setInt(keys::kTotalSP, level::addClamped(store().getInt(keys::kTotalSP), std::stoi(prize.text)));
    }
    ClamText->text = SpinDeilyCoins->text;
    // Today's spin is used from the press: saved at once with its coins, so neither a reload of
    // the menu nor a lost process gives it a second time. The counter shows them at the stop.
    store().setInt(kUsedKey, dayNumber(engine().clock().now()));
    store().commitNow();
}

// The scene's button does not take a second press while the wheel is on its way to the prize,
// so one spin pays once.
void CollionEnter::SpinPressed() {
    if (turning_) return;
    turning_ = true;
    spin(SpinButton->gameObject().getComponent<Animator>());
}

}  // namespace jc
