#pragma once
// The names the game keeps its saved numbers under: the one list every reader and writer of the
// save file takes them from (a misspelt key would read as 0 and fail silently). Each is described
// in docs/save_file.md, and a test keeps that page and this list in step.
#include <array>
#include <string>
#include <string_view>

namespace jc::keys {

inline constexpr std::string_view kTotalSP = "TotalSP";                  // the coins in the purse
inline constexpr std::string_view kCartNo = "CartNo";                    // the cart driven, 0 to 6
inline constexpr std::string_view kMode = "Mode";                        // the mode being played, 1 or 2
inline constexpr std::string_view kLevels = "Levels";                    // levels completed in mode 1
inline constexpr std::string_view kLevels2 = "Levels2";                  // levels completed in mode 2
inline constexpr std::string_view kLevelIndex = "LevelIndex";            // the mode 1 level to play
inline constexpr std::string_view kLevelIndex2 = "LevelIndex2";          // the mode 2 level to play
inline constexpr std::string_view kLevelReward = "LevelReward";          // the coins the level pays
inline constexpr std::string_view kTimeReward = "TimeReward";            // the time bonus it pays
inline constexpr std::string_view kModeLockChk = "ModeLockChk";          // 1 once mode 2 is open
inline constexpr std::string_view kUnlockPanel = "UnlockPanel";          // carts bought, for the unlock card
inline constexpr std::string_view kType = "TYPE";                        // 1 from Santa's first start
inline constexpr std::string_view kFirstLevelHints = "FirstLevelHints";  // 1 once the hints were seen
// The lucky spin and the daily reward wheel.
inline constexpr std::string_view kTimeToSpin = "timetoSpin";                // the wheel's next prize step
inline constexpr std::string_view kCurrentDay = "CurrentDay";                // the daily wheel's day of the month
inline constexpr std::string_view kCurrentDate = "CurrentDate";              // the same day as a day number
inline constexpr std::string_view kSpinDay = "SpinDay";                      // the lucky spin's day of the month
inline constexpr std::string_view kSpinDate = "SpinDate";                    // the same day as a day number
inline constexpr std::string_view kSpinUsedDate = "SpinUsedDate";            // the day the free spin was used
inline constexpr std::string_view kGameCentreDay = "vivo_gamecenter_day";    // the game centre reward's day
inline constexpr std::string_view kGameCentreDate = "vivo_gamecenter_date";  // the same as a day number
// The classic flow's own (in classic_save.txt).
inline constexpr std::string_view kMusic = "Music";            // 1 music on, 0 off
inline constexpr std::string_view kRateUs = "RateUs";          // 1 once the player went to rate the game
inline constexpr std::string_view kCartSelect = "CartSelect";  // the cart the garage shows first

inline constexpr std::array<std::string_view, 24> kAll{
    kTotalSP,    kCartNo,      kMode,         kLevels,        kLevels2,         kLevelIndex, kLevelIndex2, kLevelReward,
    kTimeReward, kModeLockChk, kUnlockPanel,  kType,          kFirstLevelHints, kTimeToSpin, kCurrentDay,  kCurrentDate,
    kSpinDay,    kSpinDate,    kSpinUsedDate, kGameCentreDay, kGameCentreDate,  kMusic,      kRateUs,      kCartSelect};

// Keys made from a cart's number: "3Cart" holds 3 once cart 3 is owned; in the classic flow
// "Carts3" holds 1 once the second garage's cart 3 is owned.
inline std::string cartOwned(int cart) { return std::to_string(cart) + "Cart"; }
inline std::string classicCartOwned(int cart) { return "Carts" + std::to_string(cart); }
// Keys made from a mode and a level number, each level's records: "BestTime1_3" holds the
// shortest drive of mode 1 level 3 in milliseconds, from the clock coming on to the arrival at
// the house, and "Stars1_3" the most stars a win of it earned (1 to 3). Missing, or 0: not won
// since records were kept (a save from before them reads as no stars and no best time).
inline std::string levelKey(std::string_view name, int mode, int level) {
    return std::string(name) + std::to_string(mode) + "_" + std::to_string(level);
}
inline std::string bestTime(int mode, int level) { return levelKey("BestTime", mode, level); }
inline std::string bestStars(int mode, int level) { return levelKey("Stars", mode, level); }
// How the page names those ("<n>" for a cart's or a level's number, "<m>" for a mode).
inline constexpr std::array<std::string_view, 4> kPatterns{"<n>Cart", "Carts<n>", "BestTime<m>_<n>", "Stars<m>_<n>"};

}  // namespace jc::keys
