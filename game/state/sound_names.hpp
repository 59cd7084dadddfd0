#pragma once
// The names the game's sounds go by: the one list scenes pick clips from and the sound output
// builds its clips for. A scene naming anything else fails the scene-content test.
#include <algorithm>
#include <array>
#include <string_view>

namespace jc::sounds {

inline constexpr std::string_view kMusic = "music";    // the level's looping background music
inline constexpr std::string_view kJingle = "jingle";  // the sleigh bells at the child's door
inline constexpr std::string_view kRing = "ring";      // the phone ringing on the call panel
inline constexpr std::string_view kClick = "click";    // a button's tick
// The cart's motor: not a recorded clip but a hum the sound output makes live, pitched by its
// source (1 at idle, rising with the cart's speed).
inline constexpr std::string_view kEngine = "engine";

inline constexpr std::array<std::string_view, 5> kAll{kMusic, kJingle, kRing, kClick, kEngine};

// One of the names above.
inline bool known(std::string_view name) { return std::find(kAll.begin(), kAll.end(), name) != kAll.end(); }

}  // namespace jc::sounds
