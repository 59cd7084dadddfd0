#pragma once
// Each level's records: the stars a win earns by the share of the level's clock still left when
// the cart reaches the child's house, and the best time and most stars of every level of both
// modes, kept in the save file ("BestTime1_3", "Stars1_3"). Stars pay nothing: the coins of a
// win go by the level's number alone.
#include "engine/engine.hpp"

#include <string>

namespace jc::records {

// The shares of the clock left at the house that earn two stars and three (data/levels.json's
// "starsLeft"); any win earns one.
struct StarRule {
    float two = 0.15f;
    float three = 0.3f;
};

// The stars of a win that took `driveSeconds` on a clock of `clockSeconds`: 3 with at least
// `rule.three` of the clock left, 2 with at least `rule.two`, else 1.
int starsFor(double driveSeconds, int clockSeconds, StarRule rule);

// A level's records; 0 for what it has never had.
struct Best {
    int millis = 0;  // the best time, in milliseconds
    int stars = 0;   // the most stars
};
Best bestOf(const Store& store, int mode, int level);

// What a win did to its level's records.
struct Win {
    int millis = 0;        // this drive, in milliseconds (at least 1)
    int stars = 0;         // this win's stars
    Best before;           // the records before it
    bool newBest = false;  // it beat an earlier best time
    bool firstTime() const { return before.millis == 0; }
    // This win's time is the level's best time now (its first, or one that beat the last).
    bool bestTime() const { return firstTime() || newBest; }
};
// Keeps the win's time and stars wherever they beat the level's records.
Win recordWin(Store& store, int mode, int level, double driveSeconds, int stars);

// A time as the level lists and the complete card show it: minutes, seconds and tenths, "0:16.4".
std::string timeText(int millis);

}  // namespace jc::records
