#pragma once
// A ghost's run read for playing it back: where its cart was at any time of the clock, and when
// it reached any point along the route, so that a driver can be told how far ahead or behind
// it they are at the same place on the route rather than at the same moment.
#include "game/level/ghost_file.hpp"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace jc::ghost {

// How far along a level's route the cart at `at` is, in world units. `path` is the drive's
// start and then its checkpoints; `next` the position in it of the checkpoint the cart drives
// for (1 for the first); past the last checkpoint (`next` beyond the path) the whole length. A
// leg counts as driven by how much nearer its checkpoint the cart is than the leg is long.
float routeProgress(const std::vector<glm::vec2>& path, int next, glm::vec2 at);

class Track {
public:
    explicit Track(Run run);

    const Run& run() const { return run_; }
    // The pose at `seconds` of the clock, between the two samples around it; the first pose
    // before the run, the last after it.
    Pose poseAt(float seconds) const;
    // The clock's seconds when the ghost first got `progress` along the route; its last time
    // for a progress it never reached.
    float secondsAt(float progress) const;
    // The driver's lead over the ghost after `seconds` of the clock at `progress` along the
    // route: positive when behind it (slower), negative when ahead.
    float gap(float seconds, float progress) const { return seconds - secondsAt(progress); }

private:
    Run run_;
    std::vector<float> reach_;  // the farthest progress by each pose: never decreasing
};

// The gap's figure as the driving screen shows it, in seconds and tenths: "+1.2" behind the
// ghost, "-0.8" ahead of it, "0.0" level with it.
std::string gapText(float seconds);

}  // namespace jc::ghost
