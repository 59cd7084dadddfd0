/*
 * Records the player's drive, compares it with the stored best run while it lasts, and keeps it
 * when the win sets a best time. Start settles the mode and level and loads the ghost; LateUpdate
 * samples poses, shows the gap and moves the ghost, all by the same GameTime clock; levelWon turns
 * the drive into stars, records and a ghost file. A mode_ of 0 switches off both LateUpdate and
 * levelWon. The route in path_ is built by the first recorded frame and serves both the recording
 * and the gap.
 */
#include "game/level/best_run.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/auto_player.hpp"
#include "game/level/game_time.hpp"
#include "game/level/ghost_switch.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/star_row.hpp"
#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/point_collection.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace jc {

JC_NO_METHODS(BestRun)

namespace {

Store& store() { return Engine::current().store(); }

// The folder the save file is in, where the ghosts are kept; empty for a store on no disk.
std::filesystem::path ghostFolder() {
    const std::string& file = store().file();
    return file.empty() ? std::filesystem::path() : std::filesystem::path(file).parent_path();
}

// The gap shows once the cart is this far along the route (at the start both stand together).
constexpr float kGapFrom = 5.0f;

std::string levelName(int mode, int level) {
    return "mode " + std::to_string(mode) + " level " + std::to_string(level);
}

std::string seconds(int millis) {
    char text[32];
    // Dividing by 1000.0 keeps the fraction: 12340 gives "12.3 s".
    std::snprintf(text, sizeof text, "%.1f s", millis / 1000.0);
    return text;
}

}  // namespace

void BestRun::Start() {
    if (Ghost) Ghost->setActive(false);
    if (GapPanel) GapPanel->setActive(false);
    const LevelManager* level = LevelManager::Instance.get();
    const int mode = store().getInt(keys::kMode);
    // A mode other than 1 or 2 counts as level 0, and so does a missing level manager.
    const int number = !level ? 0 : mode == 1 ? level->levelNumber() : mode == 2 ? level->levelNumber2() : 0;
    // Level 0 names no playable level: it keeps no records.
    if (number < 1 || number > 20) return;
    // Set before the ghost is looked for, so a level with no ghost, or a store on no disk, still
    // has its wins recorded.
    mode_ = mode;
    level_ = number;
    const std::filesystem::path folder = ghostFolder();
    if (folder.empty()) return;
    std::string why;
    std::optional<ghost::Run> run = ghost::load(folder, mode_, level_, why);
    if (!why.empty())
        Log::warning("ghost: the ghost file " + ghost::fileIn(folder, mode_, level_).string() + " is not used: " + why);
    if (!run) return;
    Log::info("ghost: the best run of " + levelName(mode_, level_) + ", " + seconds(run->millis) +
              (GhostSwitch::isOn() ? ", drives beside the player" : ", is kept; ghosts are switched off"));
    // The ghost drives the cart of its run (cart 0 if the run's cart is not one of the garage's).
    const int shown = run->cart >= 0 && run->cart < GhostLooks.size() ? run->cart : 0;
    for (int n = 0; n < GhostLooks.size(); ++n) GhostLooks[n]->setActive(n == shown);
    ghost_.emplace(std::move(*run));
}

void BestRun::LateUpdate() {
    if (mode_ == 0 || !timerScript) return;
    const GameTime* clock = timerScript->getComponent<GameTime>();
    // While the clock is missing or inactive nothing moves on: no pose is sampled, and the ghost
    // stays where it is.
    if (!clock || !clock->isActiveAndEnabled()) return;
    const float now = static_cast<float>(clock->runningSeconds());
    if (!arrived_ && LevelManager::Instance) {
        const TriggerPathComplete* delivery = AutoPlayer::delivery(*LevelManager::Instance);
        const bool arrived = delivery && delivery->arrivalTime() >= 0;
        // record goes first because it builds the path that showGap measures along. Both run one
        // last time on the frame of arrival; after that arrived_ bars them, so the final pose and
        // gap stand.
        record(now, arrived);
        showGap(now, arrived);
        if (arrived) {
            arrived_ = true;
            arrivedAt_ = now;
        }
    }
    // Outside the arrival check, so a slower ghost drives on after the player has arrived, as long
    // as the clock runs.
    driveGhost(now);
}

glm::vec2 BestRun::cartPlace() const {
    const glm::vec3 p = VehicleController::player->gameObject().transform().position();
    // The route is measured on the ground plane, so height adds nothing to the progress.
    return {p.x, p.z};
}

void BestRun::readRoute() {
    path_.clear();
    // The cart's place at this moment is point 0, ahead of the checkpoints. With five checkpoints
    // the path has seven points, the door being path_[6].
    path_.push_back(cartPlace());
    LevelManager& level = *LevelManager::Instance;
    const Array<Ref<GameObject>>& chains = mode_ == 1 ? level.ArrowTrigger : level.ArrowTrigger2;
    // Without a chain the path is just the start and the door.
    if (const PointCollection* chain = chains[level_]->getComponent<PointCollection>())
        for (const Ref<GameObject>& point : chain->Points) {
            const glm::vec3 p = point->transform().position();
            path_.emplace_back(p.x, p.z);
        }
    // The last leg leads on to the delivery at the door (in a delivery level it stands at the
    // last checkpoint; in a parking level in the bay beyond it).
    const glm::vec3 door = AutoPlayer::door(level);
    path_.emplace_back(door.x, door.z);
}

int BestRun::nextCheckpoint() const {
    // Past the last checkpoint the cart drives for the door.
    if (!PointCollection::ArrowRotationTarget) return static_cast<int>(path_.size()) - 1;
    // Slot 0 of path_ is the starting place, so the checkpoint with Index 2 is path_[3].
    return PointCollection::Index + 1;
}

void BestRun::record(float seconds, bool arrived) {
    if (!VehicleController::player) return;
    // Set up on the first frame with both a running clock and a cart, rather than in Start, since
    // the route begins where the cart then stands.
    if (!recording_) {
        recording_ = true;
        readRoute();
        run_ = {};
        run_.mode = mode_;
        run_.level = level_;
        // A stored number outside 0 to 6 is moved to the nearer end: 9 is recorded as 6.
        run_.cart = std::clamp(store().getInt(keys::kCartNo), 0, 6);
        // Room for the whole clock's poses, so that sampling allocates nothing on the way.
        run_.poses.reserve(
            std::min<size_t>(ghost::kMaxPoses, static_cast<size_t>(std::max(ClockSeconds, 0)) * 10 + 40));
        nextSample_ = 0.0f;
    }
    // Arrival overrides the sampling interval but not the limit on poses, so the run ends with a
    // pose at the door unless the list is already full.
    if (run_.poses.size() >= ghost::kMaxPoses || (seconds < nextSample_ && !arrived)) return;
    const Transform& cart = VehicleController::player->gameObject().transform();
    const glm::vec3 forward = cart.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    ghost::Pose pose;
    pose.seconds = seconds;
    pose.position = cart.position();
    // Heading runs from +z towards +x: a cart facing +x has the forward vector (1, 0, 0) and gets
    // 90 degrees, which driveGhost applies as a turn about y.
    pose.heading = glm::degrees(std::atan2(forward.x, forward.z));
    // On arrival the index is one past the last path point and a zero place is passed, so the
    // result does not depend on where exactly the cart stopped.
    pose.progress = arrived ? ghost::routeProgress(path_, static_cast<int>(path_.size()), {})
                            : ghost::routeProgress(path_, nextCheckpoint(), cartPlace());
    run_.poses.push_back(pose);
    // The next sample falls due on a fixed grid, not one step after this frame, so late frames do
    // not add up to a drift. With a step of 0.1, a pose at 0.34 makes the next one due at 0.4.
    nextSample_ = (std::floor(seconds / ghost::kSampleSeconds) + 1.0f) * ghost::kSampleSeconds;
}

bool BestRun::ghostDriving() const { return Ghost && Ghost->activeSelf(); }

void BestRun::driveGhost(float seconds) {
    const bool show = ghost_ && Ghost && GhostSwitch::isOn();
    // The switch is read each frame, so turning ghosts off hides this one in the middle of a
    // drive; setActive is called only on a change.
    if (Ghost && Ghost->activeSelf() != show) Ghost->setActive(show);
    if (!show) return;
    const ghost::Pose p = ghost_->poseAt(seconds);
    Ghost->transform().setPosition(p.position);
    Ghost->transform().setLocalEulerAngles({0.0f, p.heading, 0.0f});
}

void BestRun::showGap(float seconds, bool arrived) {
    const bool on = ghost_ && GhostSwitch::isOn() && GapText && GapPanel && !path_.empty();
    const float progress = !on       ? 0.0f
                           : arrived ? ghost::routeProgress(path_, static_cast<int>(path_.size()), {})
                                     : ghost::routeProgress(path_, nextCheckpoint(), cartPlace());
    if (!on || progress < kGapFrom) {
        if (GapPanel && GapPanel->activeSelf()) GapPanel->setActive(false);
        // Forgetting the shown value makes the next showing write its text and colour again, even
        // if the tenths are the same.
        gapShown_ = false;
        return;
    }
    // At the door the gap is the difference of the two drives' times.
    const float gap =
        arrived ? seconds - static_cast<float>(ghost_->run().millis) / 1000.0f : ghost_->gap(seconds, progress);
    gap_ = gap;
    // The colour follows the rounded tenths, in step with when the text is renewed: a gap of 0.04
    // s rounds to 0 and takes Level, while 0.06 s rounds to 1 and takes Behind.
    const long tenths = std::lround(gap * 10.0f);
    if (!gapShown_ || tenths != shownTenths_) {
        gapShown_ = true;
        shownTenths_ = tenths;
        GapText->text = GameTexts::shown("{} s", ghost::gapText(gap));
        GapText->color = tenths > 0 ? Behind : tenths < 0 ? Ahead : Level;
    }
    if (!GapPanel->activeSelf()) GapPanel->setActive(true);
}

void BestRun::levelWon() {
    if (mode_ == 0 || !timerScript) return;
    const GameTime* clock = timerScript->getComponent<GameTime>();
    // The time noted at the door comes before the clock's present reading, which may have run on
    // since. With no arrival noted the present reading counts, or 0 without a clock.
    const double drive = arrived_ ? static_cast<double>(arrivedAt_) : clock ? clock->runningSeconds() : 0.0;
    const int stars = records::starsFor(drive, ClockSeconds, Rule);
    win_ = records::recordWin(store(), mode_, level_, drive, stars);
    if (CardStars) CardStars->fillIn(win_->stars);
    if (DriveTime) DriveTime->text = records::timeText(win_->millis);
    // Read after recordWin, so that a best time set by this very win can show on the card.
    if (BestTime) BestTime->text = records::timeText(records::bestOf(store(), mode_, level_).millis);
    if (NewBest) NewBest->setActive(win_->newBest);
    Log::info("records: " + levelName(mode_, level_) + " won in " + seconds(win_->millis) + " with " +
              std::to_string(win_->stars) + (win_->stars == 1 ? " star" : " stars") +
              (win_->newBest       ? ", a new best time"
               : win_->firstTime() ? ", its first best time"
                                   : ""));
    // A win that sets no best time leaves the stored ghost as it is.
    if (win_->bestTime()) keepGhost();
}

void BestRun::keepGhost() {
    const std::filesystem::path folder = ghostFolder();
    // A game that does not save (another game holds the data folder) writes nothing there.
    if (folder.empty() || !store().saving() || run_.poses.size() < 2) return;
    // The ghost carries the recorded time, not its last pose's, because showGap compares an
    // arrival with these millis.
    run_.millis = win_->millis;
    if (std::string problem = ghost::save(folder, run_); !problem.empty())
        Log::warning("ghost: the best run of " + levelName(mode_, level_) + " could not be kept: " + problem);
    else
        Log::info("ghost: the best run of " + levelName(mode_, level_) + " is kept in " +
                  ghost::fileIn(folder, mode_, level_).string());
}

}  // namespace jc
