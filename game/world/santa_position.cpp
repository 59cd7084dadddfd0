/*
 * Looks up a level's start in one of two constant tables and puts the player's cart there. The two
 * public setters differ only in the mode they pass to place, which asks startPoint for the entry
 * and moves nothing when there is none. startPoint is static and touches no component, so the
 * tables can be read without placing anything.
 */
#include "game/world/santa_position.hpp"

#include <array>

namespace jc {

namespace {

// Mode 1 levels 11 to 20 start where levels 1 to 10 do.
constexpr std::array<StartPoint, 10> kMode1{{
    {-570.0f, 580.9f, -90.0f},
    {-552.86f, 458.8f, 180.0f},
    {-552.63f, 638.9f, 180.0f},
    {15.54f, -28.64f, 0.0f},
    {-835.65f, 480.12f, 180.0f},
    {-500.9f, 468.46f, -90.0f},
    {-721.2f, 507.8f, -90.0f},
    {-644.59f, 294.01f, 90.0f},
    {-705.56f, 651.1f, 180.0f},
    {-512.76f, 307.88f, -90.0f},
}};

// Mode 2 repeats its points irregularly; 18 and 20 are close to, but not on, 10 and 9.
constexpr std::array<StartPoint, 20> kMode2{{
    {-596.6f, 308.3f, -90.0f},  {-565.46f, 432.12f, 180.0f}, {-503.19f, 482.06f, -90.0f}, {-593.0f, 373.2f, -90.0f},
    {-839.5f, 474.63f, 180.0f}, {-123.46f, 273.82f, 180.0f}, {-565.42f, 634.41f, 180.0f}, {-512.7f, 586.93f, -90.0f},
    {-579.51f, 160.21f, 90.0f}, {-744.02f, 229.71f, 90.0f},  {-123.46f, 273.82f, 180.0f}, {-503.19f, 482.06f, -90.0f},
    {-593.0f, 373.2f, -90.0f},  {-512.7f, 586.93f, -90.0f},  {-579.51f, 160.21f, 90.0f},  {-565.42f, 634.41f, 180.0f},
    {-839.5f, 474.63f, 180.0f}, {-743.81f, 229.52f, 90.0f},  {-565.46f, 432.12f, 180.0f}, {-579.86f, 160.33f, 90.0f},
}};

}  // namespace

JC_METHODS(SantaPosition, JC_METHOD(SantaPosition, SetSantaPosition), JC_METHOD(SantaPosition, SetSantaPosition2))

void SantaPosition::Awake() { Instance = this; }

std::optional<StartPoint> SantaPosition::startPoint(int mode, int level) {
    // Levels count from 1, and this check bounds both lookups below; kMode2 has exactly kLastLevel
    // entries.
    if (level < 1 || level > kLastLevel) return std::nullopt;
    // Level 11 gives (11 - 1) % 10 = 0, the entry of level 1; level 20 gives 9.
    if (mode == 1) return kMode1[static_cast<size_t>((level - 1) % 10)];
    if (mode == 2) return kMode2[static_cast<size_t>(level - 1)];
    return std::nullopt;
}

void SantaPosition::SetSantaPosition(int getLevel) { place(1, getLevel); }

void SantaPosition::SetSantaPosition2(int getLevel2) { place(2, getLevel2); }

void SantaPosition::place(int mode, int level) {
    // The heading below goes to the same object that is moved, whatever Santa held before.
    Santa = PlayerParent;
    const auto start = startPoint(mode, level);
    if (!start) return;
    PlayerParent->transform().setPosition({start->x, kStartHeight, start->z});
    Santa->transform().setLocalEulerAngles({0.0f, start->heading, 0.0f});
}

}  // namespace jc
