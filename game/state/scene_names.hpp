#pragma once
// The names the game loads its scenes by.
namespace jc::scenes {

inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kLoad = "Load";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLevel = "Scene_1";
inline constexpr const char* kClassic = "zarn_santa";
// Santa's walking round on foot: ten stops in the town, walked with the joystick.
inline constexpr const char* kWalkingRound = "WalkingRound";

}  // namespace jc::scenes
