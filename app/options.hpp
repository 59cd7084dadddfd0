#pragma once
// The command line of `jinglecart`.
#include "engine/graphics/graphics_quality.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jc::app {

struct Options {
    std::filesystem::path dataDir;    // empty: the per-user data folder
    std::string region;               // "EN", "CN" or empty (the build's default)
    std::optional<int> adMode;        // the host's ad mode
    bool noFill = false;              // the desktop host has no video to show
    std::optional<float> adInterval;  // the host's cap: seconds of play between interstitials
    bool demo = false;                // the bridge's developer test panel
    bool classic = false;
    std::uint64_t seed = 0;  // 0: from the clock
    bool seedGiven = false;
    bool headless = false;
    bool autoplay = false;
    std::optional<bool> ghosts;  // the best runs' ghosts drive beside the player (else as the settings say)
    std::optional<long> frames;
    std::optional<float> fixedDt;
    int drawEvery = 1;                              // with fixedDt: draw every Nth frame, stepping all of them
    std::optional<std::pair<int, int>> windowSize;  // the window's width and height
    std::optional<QualityChoice> quality;           // the snow and shadows; unset: the settings'

    std::filesystem::path screenshot;
    std::filesystem::path replay;      // timed inputs to replay
    std::filesystem::path record;      // where to record this session's inputs
    std::filesystem::path frameTimes;  // where to write when each frame was shown
    bool help = false;
};

// Parses argv. On a bad flag returns nothing and writes the reason to `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// The help text, one line per flag.
const std::string& usage();

}  // namespace jc::app
