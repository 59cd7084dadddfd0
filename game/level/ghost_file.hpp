#pragma once
// The best run of a level, kept as its ghost: the player's cart's pose every tenth of a second
// of the level clock, from the clock coming on to the arrival at the child's house, with how
// far along the route each pose was. One small text file per level and mode in the data folder
// ("ghost-1-03.txt" for delivery level 3), read and written as the save file is: only a regular
// file of at most kMaxBytes is read, its version and checksum must be right, and it is replaced
// atomically (a fresh temporary file, flushed, renamed over the old one; a link planted in its
// place is replaced, never followed). A file that is bad, or another level's, is not used.
//
// The format, one item a line, every number a whole one:
//   jinglecart-ghost 1
//   # comment lines start with '#'
//   mode 1
//   level 3
//   cart 2
//   millis 31460           the drive's time, in milliseconds
//   poses 316              the number of pose lines that follow
//   T PROGRESS X Y Z HEADING   (milliseconds since the clock came on, centimetres along the
//                               route, centimetres in the world, tenths of a degree)
//   checksum 1a2b3c4d      the CRC-32 of every byte before this line
#include <glm/vec3.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jc::ghost {

inline constexpr std::string_view kHeader = "jinglecart-ghost 1";
// The level clock runs an hour at most; a run is sampled ten times a second.
inline constexpr float kSampleSeconds = 0.1f;
inline constexpr std::size_t kMaxPoses = 40000;
// A pose line is under 60 bytes; no good ghost comes near this.
inline constexpr std::size_t kMaxBytes = 4u << 20;

struct Pose {
    float seconds = 0.0f;   // since the clock came on
    float progress = 0.0f;  // along the route, in world units
    glm::vec3 position{0.0f};
    float heading = 0.0f;  // degrees about the vertical axis
};

struct Run {
    int mode = 0;
    int level = 0;
    int cart = 0;
    int millis = 0;  // the drive's time
    std::vector<Pose> poses;
};

// The file's text.
std::string encode(const Run& run);
// Reads a file's text into `out`; the empty string when it is a good ghost, else what is wrong.
std::string decode(std::string_view text, Run& out);

// The ghost file of a level in a data folder.
std::filesystem::path fileIn(const std::filesystem::path& folder, int mode, int level);
// The ghost of mode `mode` level `level` kept in `folder`, or nothing: `why` then says what was
// wrong with the file, and stays empty when there is none.
std::optional<Run> load(const std::filesystem::path& folder, int mode, int level, std::string& why);
// Keeps `run` as its level's ghost in `folder`; the empty string, or what failed.
std::string save(const std::filesystem::path& folder, const Run& run);

}  // namespace jc::ghost
