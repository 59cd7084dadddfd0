/*
 * Turns a place on a route into a distance, and a recorded run into poses and arrival times that a
 * live driver can be compared with. The constructor derives a never-decreasing list of distances
 * from the poses, and secondsAt searches that list. The poses have to be in order of time, since
 * poseAt finds its two neighbours by binary search.
 */
#include "game/level/ghost_track.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jc::ghost {

float routeProgress(const std::vector<glm::vec2>& path, int next, glm::vec2 at) {
    float done = 0.0f;
    const int n = static_cast<int>(path.size());
    for (int i = 1; i < n && i < next; ++i) done += glm::distance(path[i - 1], path[i]);
    if (next < 1 || next >= n) return done;
    const float leg = glm::distance(path[next - 1], path[next]);
    // On the path (0,0), (10,0), (10,20) with next 2, a cart at (10,5) has 10 + (20 - 15) = 15.
    // The clamp keeps a detour from taking anything off the finished legs.
    return done + std::clamp(leg - glm::distance(at, path[next]), 0.0f, leg);
}

Track::Track(Run run) : run_(std::move(run)) {
    reach_.reserve(run_.poses.size());
    float farthest = 0.0f;
    // Progress 3, 7, 5, 9 is kept as 3, 7, 7, 9, sorted for the search in secondsAt.
    for (const Pose& p : run_.poses) reach_.push_back(farthest = std::max(farthest, p.progress));
}

namespace {

float lerpHeading(float a, float b, float t) {
    // Turns the short way round: 350 to 10 gives -340, then 20, so halfway is 360 and not 180.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return a + d * t;
}

}  // namespace

Pose Track::poseAt(float seconds) const {
    const auto& poses = run_.poses;
    if (poses.empty()) return {};
    if (seconds <= poses.front().seconds) return poses.front();
    if (seconds >= poses.back().seconds) return poses.back();
    const auto after =
        std::upper_bound(poses.begin(), poses.end(), seconds, [](float s, const Pose& p) { return s < p.seconds; });
    const Pose& b = *after;
    const Pose& a = *(after - 1);
    const float span = b.seconds - a.seconds;
    const float t = span > 0.0f ? (seconds - a.seconds) / span : 1.0f;
    Pose p;
    p.seconds = seconds;
    p.progress = a.progress + (b.progress - a.progress) * t;
    p.position = a.position + (b.position - a.position) * t;
    p.heading = lerpHeading(a.heading, b.heading, t);
    return p;
}

float Track::secondsAt(float progress) const {
    const auto& poses = run_.poses;
    if (poses.empty()) return 0.0f;
    const auto first = std::lower_bound(reach_.begin(), reach_.end(), progress);
    if (first == reach_.end()) return poses.back().seconds;
    const size_t i = static_cast<size_t>(first - reach_.begin());
    if (i == 0) return poses.front().seconds;
    // Between the pose before, which had not got so far, and this one, which has.
    const float from = reach_[i - 1], to = reach_[i];
    // With reach 5 at 0.2 s and 8 at 0.3 s, progress 6.5 gives 0.25 s.
    const float t = to > from ? (progress - from) / (to - from) : 1.0f;
    return poses[i - 1].seconds + (poses[i].seconds - poses[i - 1].seconds) * t;
}

std::string gapText(float seconds) {
    // Rounded to tenths first, so that a gap that reads 0.0 carries no sign.
    const long tenths = std::lround(seconds * 10.0f);
    char text[32];
    // The sign is printed apart because -8 / 10 is 0 and would lose it.
    std::snprintf(text, sizeof text, "%s%ld.%ld",
                  tenths > 0   ? "+"
                  : tenths < 0 ? "-"
                               : "",
                  std::labs(tenths) / 10, std::labs(tenths) % 10);
    return text;
}

}  // namespace jc::ghost
