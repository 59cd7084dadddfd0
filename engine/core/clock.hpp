#pragma once
// The local wall clock, injectable so tests can pick the day.
#include <functional>

namespace jc {

struct LocalTime {
    int year = 2026, month = 1, day = 1;  // day of month 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0;  // 0 Sunday
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime now() const = 0;
};

// The machine's clock, in the local time zone.
class SystemClock final : public LocalClock {
public:
    LocalTime now() const override;
};

// A clock a test sets by hand.
class ManualClock final : public LocalClock {
public:
    LocalTime value;
    LocalTime now() const override { return value; }
};

struct Clock {
    static LocalTime now();
};

}  // namespace jc
