#pragma once
// A level's best run: its records and its ghost. While the clock runs it keeps the player's
// cart's pose every tenth of a second of the clock, with how far along the route it is; when
// the level is won it works out the win's stars by the share of the clock left at the house,
// keeps the level's best time and most stars in the save file, fills in the stars on the
// complete card (announcing a new best), and keeps a best run as the level's ghost file. On
// the next try the ghost's translucent cart drives that run beside the player, and the driving
// screen shows how far ahead or behind it they are at the same place on the route.
//
// The ghost is drawn only, never part of the game's simulation: its cart has no collider and
// no body, nothing in the game looks for it, and nothing here writes what the simulation reads,
// so a replay plays the same with a ghost as without.
//
// Hooks:
// - Start: reads the level being played and loads its ghost (a bad or foreign file is left
//   unused and said so on the log).
// - LateUpdate (every frame, after the physics has moved the cart): samples the run, drives the
//   ghost and writes the gap.
#include "engine/engine.hpp"
#include "game/level/ghost_track.hpp"
#include "game/level/level_records.hpp"

#include <memory>
#include <optional>

namespace jc {

class StarRow;

class BestRun final : public Behaviour {
    JC_COMPONENT(BestRun)
public:
    Ref<GameObject> timerScript;        // the level clock
    int ClockSeconds = 0;               // its limit for the level being played
    records::StarRule Rule;             // the shares of the clock that earn stars
    Ref<GameObject> Ghost;              // the ghost's cart, shown while it drives
    Array<Ref<GameObject>> GhostLooks;  // each cart's model on it, by cart number
    Ref<GameObject> GapPanel;           // the ahead/behind readout while driving
    Ref<Text> GapText;
    Color Ahead = Color::rgb(120, 240, 140), Behind = Color::rgb(255, 140, 120), Level = Color::white();
    // The complete card's records.
    Ref<StarRow> CardStars;
    Ref<Text> DriveTime, BestTime;
    Ref<GameObject> NewBest;  // "NEW BEST!", shown when the win beat the best time

    void Start() override;
    void LateUpdate() override;
    // The level was won (the level controller's completion, once): stars, records, card, ghost.
    void levelWon();

    // For checks: the ghost in play, if any; whether its cart drives now; the gap shown last
    // (seconds, positive behind); the run recorded so far; the last win.
    const ghost::Track* ghost() const { return ghost_ ? &*ghost_ : nullptr; }
    bool ghostDriving() const;
    std::optional<float> gap() const { return gap_; }
    const ghost::Run& recorded() const { return run_; }
    const std::optional<records::Win>& win() const { return win_; }

private:
    void record(float seconds, bool arrived);
    void driveGhost(float seconds);
    void showGap(float seconds, bool arrived);
    void keepGhost();
    glm::vec2 cartPlace() const;
    // The route's start and checkpoints, and the position in it of the checkpoint driven for.
    void readRoute();
    int nextCheckpoint() const;

    int mode_ = 0, level_ = 0;
    std::optional<ghost::Track> ghost_;
    ghost::Run run_;
    std::vector<glm::vec2> path_;
    bool recording_ = false, arrived_ = false;
    float arrivedAt_ = 0.0f, nextSample_ = 0.0f;
    std::optional<float> gap_;
    long shownTenths_ = 0;
    bool gapShown_ = false;
    std::optional<records::Win> win_;
};

}  // namespace jc
