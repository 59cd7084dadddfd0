#pragma once
// The pictures the interface draws for itself, by the name an Image's sprite gives: the one list
// scenes pick icons from and the frontend draws into its atlas as the game starts (white shapes
// that an Image's colour tints; the coin keeps its gold). A scene naming a picture that is
// neither here nor among its own resources fails the scene-content test.
#include <algorithm>
#include <array>
#include <string_view>

namespace jc::pictures {

// Shapes that panels, buttons and markers are made of.
inline constexpr std::string_view kWhite = "ui/white";
inline constexpr std::string_view kRounded = "ui/rounded";
inline constexpr std::string_view kCircle = "ui/circle";
inline constexpr std::string_view kArrow = "ui/arrow";
inline constexpr std::string_view kCheck = "ui/check";
// Icons: on buttons beside their word or in its place, and on the screens' markers.
inline constexpr std::string_view kStar = "ui/star";
inline constexpr std::string_view kCoin = "ui/coin";
inline constexpr std::string_view kLock = "ui/lock";
inline constexpr std::string_view kSound = "ui/sound";
inline constexpr std::string_view kMuted = "ui/muted";
inline constexpr std::string_view kMap = "ui/map";
inline constexpr std::string_view kPause = "ui/pause";
inline constexpr std::string_view kPlay = "ui/play";
inline constexpr std::string_view kGarage = "ui/garage";
inline constexpr std::string_view kSpin = "ui/spin";
inline constexpr std::string_view kShare = "ui/share";
inline constexpr std::string_view kGift = "ui/gift";
inline constexpr std::string_view kVideo = "ui/video";
inline constexpr std::string_view kBack = "ui/back";
inline constexpr std::string_view kNext = "ui/next";
inline constexpr std::string_view kRestart = "ui/restart";
inline constexpr std::string_view kHome = "ui/home";
inline constexpr std::string_view kClose = "ui/close";
inline constexpr std::string_view kLeft = "ui/left";
inline constexpr std::string_view kRight = "ui/right";
inline constexpr std::string_view kPhone = "ui/phone";
inline constexpr std::string_view kExit = "ui/exit";
inline constexpr std::string_view kWalk = "ui/walk";
inline constexpr std::string_view kRipple = "ui/ripple";

inline constexpr std::array<std::string_view, 29> kAll{
    kWhite,   kRounded, kCircle, kArrow,  kCheck, kStar,  kCoin, kLock,  kSound, kMuted,
    kMap,     kPause,   kPlay,   kGarage, kSpin,  kShare, kGift, kVideo, kBack,  kNext,
    kRestart, kHome,    kClose,  kLeft,   kRight, kPhone, kExit, kWalk,  kRipple};

// One of the names above.
inline bool known(std::string_view name) { return std::find(kAll.begin(), kAll.end(), name) != kAll.end(); }

}  // namespace jc::pictures
