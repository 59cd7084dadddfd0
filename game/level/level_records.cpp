#include "game/level/level_records.hpp"

#include "game/state/save_keys.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace jc::records {

int starsFor(double driveSeconds, int clockSeconds, StarRule rule) {
    if (clockSeconds <= 0 || !std::isfinite(driveSeconds)) return 1;
    const double left = (static_cast<double>(clockSeconds) - driveSeconds) / clockSeconds;
    // A hair of tolerance, so that a share the file names exactly (30 s of a 100 s clock) is met
    // though the share is held as a float.
    constexpr double kSlack = 1e-6;
    if (left + kSlack >= rule.three) return 3;
    if (left + kSlack >= rule.two) return 2;
    return 1;
}

Best bestOf(const Store& store, int mode, int level) {
    Best b;
    // A value edited out of range reads as none rather than as a record no drive could beat.
    const int millis = store.getInt(keys::bestTime(mode, level));
    b.millis = millis > 0 ? millis : 0;
    const int stars = store.getInt(keys::bestStars(mode, level));
    b.stars = stars >= 1 && stars <= 3 ? stars : 0;
    return b;
}

Win recordWin(Store& store, int mode, int level, double driveSeconds, int stars) {
    Win w;
    w.before = bestOf(store, mode, level);
    const double ms = std::isfinite(driveSeconds) ? std::round(driveSeconds * 1000.0) : double(INT_MAX);
    w.millis = static_cast<int>(std::clamp(ms, 1.0, static_cast<double>(INT_MAX)));
    w.stars = std::clamp(stars, 1, 3);
    w.newBest = w.before.millis > 0 && w.millis < w.before.millis;
    if (w.bestTime()) store.setInt(keys::bestTime(mode, level), w.millis);
    if (w.stars > w.before.stars) store.setInt(keys::bestStars(mode, level), w.stars);
    return w;
}

std::string timeText(int millis) {
    const long long tenths = (std::max(0LL, static_cast<long long>(millis)) + 50) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

}  // namespace jc::records
