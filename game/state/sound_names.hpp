#pragma once
// The names the game's sounds go by: the one list scenes pick clips from and the sound output
// builds its clips for. A scene naming anything else fails the scene-content test.
#include <algorithm>
#include <array>
#include <string_view>

namespace jc::sounds {

inline constexpr std::string_view kMusic = "music";           // the level's looping background music
inline constexpr std::string_view kJingle = "jingle";         // the sleigh bells at the child's door
inline constexpr std::string_view kRing = "ring";             // the phone ringing on the call panel
inline constexpr std::string_view kClick = "click";           // a button's tick
inline constexpr std::string_view kMenuMusic = "menu_music";  // the menu's looping tune
inline constexpr std::string_view kBrake = "brake";           // the runners scraping as the cart brakes hard
inline constexpr std::string_view kChime = "chime";           // a checkpoint passed
inline constexpr std::string_view kCoins = "coins";           // coins paid into the purse
inline constexpr std::string_view kTick = "tick";             // the clock's last seconds, one a second
inline constexpr std::string_view kTimeUp = "time_up";        // the clock ran out: the level is lost
// The cart's motor: not a recorded clip but a hum the sound output makes live, pitched by its
// source (1 at idle, rising with the cart's speed).
inline constexpr std::string_view kEngine = "engine";

inline constexpr std::array<std::string_view, 11> kAll{kMusic, kJingle, kRing,  kClick, kEngine, kMenuMusic,
                                                       kBrake, kChime,  kCoins, kTick,  kTimeUp};

// The mix: the volume each sound plays at, so that what sounds together never clips: the music
// with the hum and a chime, the brakes or a click; the music with the ring and a click; the
// jingle (the music pauses for it) with the hum and the coins.
inline constexpr float volumeOf(std::string_view name) {
    if (name == kMusic || name == kMenuMusic) return 0.4f;
    if (name == kEngine) return 0.6f;
    if (name == kClick) return 0.5f;
    if (name == kBrake) return 0.7f;
    if (name == kChime) return 0.8f;
    if (name == kRing || name == kCoins) return 0.8f;
    if (name == kJingle) return 0.55f;
    if (name == kTick) return 0.6f;
    if (name == kTimeUp) return 0.7f;
    return 1.0f;
}

// One of the names above.
inline bool known(std::string_view name) { return std::find(kAll.begin(), kAll.end(), name) != kAll.end(); }

}  // namespace jc::sounds
