#pragma once
// The daily reward wheel, on the wheel's pointer (a trigger box). Once per calendar day the
// player may spin; the prize is the next step of 50, 100, 50, 200, 300, 500, 1000 coins, paid at
// the press. The wheel then slows from 1 to 5 turns a second through a short backward turn and
// creeps forward until a segment labelled with the prize passes the pointer, where it stops, the
// prize shows on that segment and the menu's claim panel opens. The coin counter shows the new
// total when the wheel stops (or at once if the player leaves the wheel's page before). While the
// day's spin is used a label counts down to midnight under "Next spin in".
//
// Days: "CurrentDay" and "SpinDay" keep their days of the month; beside them "CurrentDate" and
// "SpinDate" hold the same two days as calendar day numbers (days since 1 January 1970), which
// the new-day test and the seven-day count compare. So a change of month (the 31st to the 1st)
// is a new day like any other, a return after a month away on the same day of the month is too,
// and the count restarts at day 1 whenever it would leave 1 to 7. A save from before the dates
// were kept reads the days of the month as the latest such days up to today.
//
// "SpinUsedDate" is the calendar day of the last spin, written (and saved at once) at the press.
// The day's spin stays available, over any number of menu loads, until it is used: a spin that
// became available on "CurrentDate" is unused while "SpinUsedDate" is earlier. A save from
// before that key was kept has today's spin used once "CurrentDate" is today, as it had then.
//
// Every stored day is range-checked before any arithmetic: a day of the month outside 0 to 31 or
// a calendar day outside 1 January 1970 to 31 December 9999 counts as unknown, which makes a new
// day and restarts the count, and is then written afresh.
#include "engine/engine.hpp"
#include "game/state/save_keys.hpp"

#include <optional>

namespace jc {

class CollionEnter final : public Behaviour {
    JC_COMPONENT(CollionEnter)
public:
    Ref<Text> SpinDeilyCoins;     // the prize text: hidden while turning, shown over the pointer at the stop
    Ref<GameObject> SpinRing;     // turns about its own z axis
    Ref<GameObject> spinhandler;  // the pointer, with the box collider
    Ref<Button> SpinButton;       // its object also carries an Animator that invites a press
    float spinspeed = 0;          // turns a second once a spin has set spinangle to 360
    float spinangle = 0;          // degrees per unit of speed
    bool SpinCheck = false;       // the wheel is speeding up again
    bool SpinStopcheck = true;    // the final creeping phase (and the idle state before a spin)
    int day = 0;
    int Hourcur = 0, Mintcur = 0, scecur = 0;
    Ref<Text> ReminingTime;      // the countdown to midnight
    Ref<Text> NextDay;           // "N : DAY REWARD"
    Ref<Text> ClamText;          // the prize on the claim panel
    Ref<GameObject> CLIKtEXT;    // the hint shown while a spin is available
    Ref<GameObject> NextSpinIn;  // the countdown's caption, shown with it while the day's spin is used
    bool ONCE = false;           // from the spin becoming available until the wheel stops on the prize

    // The day's state: first start ever, a new day, the day count.
    void Start() override;
    // The motion step: slow down, speed up, creep; turn the ring.
    void Update() override;
    // The countdown, while the day's spin is used.
    void FixedUpdate() override;
    // The stop test: a segment whose label is the prize.
    void OnTriggerEnter(Collider& other) override;

    // The spin button; `ANIM` is the animation to stop.
    void spin(const Ref<Animator>& ANIM);
    // The spin button's handler as bound in the scene: stops the button's own animation.
    void SpinPressed();

    // The calendar day number of a local date (days since 1 January 1970).
    static int dayNumber(const LocalTime& t);
    // The range a stored calendar day number must be in: 1 January 1970 to 31 December 9999.
    static constexpr int kLastDate = 2932896;
    // "N : DAY REWARD"
    static std::string dayLabel(int n);

private:
    void setPointerCollider(bool on);
    void setButtonAvailable();
    std::optional<int> storedDate(std::string_view dateKey, std::string_view dayKey, const LocalTime& now) const;
    // The seven-day count's number for today (tomorrow when `ahead` is 1), 1 to 7.
    int countNumber(const LocalTime& now, int ahead) const;
    void showTomorrow(const LocalTime& now);
    void showCountdown(bool on);
    void updateCountdown();
    void showPrizeOn(const Transform& segment);
    void showCoins();

    bool turning_ = false;  // pressed, and not yet stopped on the prize
};

}  // namespace jc
