/*
 * Turns a recorded run into lines of text and back, and loads or saves that text as one file per
 * mode and level. Numbers are written as scaled whole numbers, and a checksum line closes the
 * text. Decoding goes from the outside in: size, checksum, header, the five fields, then the
 * poses. The checking helpers and decode return an empty string for success or a phrase saying
 * what is wrong, which load passes on through its `why`.
 */
#include "game/level/ghost_file.hpp"

#include "engine/store/data_dir.hpp"
#include "engine/store/file_io.hpp"
#include "engine/store/save_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace jc::ghost {

namespace {

// The bounds of every number in a file: an hour and a bit of clock, and a hundred thousand
// world units (the town is a few thousand across). Within them a value read back into a float
// and written again comes out the same to the centimetre.
constexpr long long kMaxMillis = 3'700'000;
constexpr long long kMaxCentimetres = 10'000'000;

// Widened to double before scaling, so the product is not rounded to a float first: 12.34 becomes
// 1234.
long long centi(float v) { return std::llround(static_cast<double>(v) * 100.0); }

// Degrees to tenths of a degree in -1800..1799.
long long tenths(float degrees) {
    // fmod leaves a value between -360 and 360 with the sign of the input, so a single turn either
    // way brings it into range: 270 becomes -90, written as -900.
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < -180.0) d += 360.0;
    if (d >= 180.0) d -= 360.0;
    const long long t = std::llround(d * 10.0);
    // Rounding can still reach the top end: 179.96 degrees gives 1800, which wraps to -1800, the
    // same direction.
    return t >= 1800 ? t - 3600 : t;
}

// A line of the file, and the text after it.
bool nextLine(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    // Without a line break, substr takes all that is left and the rest becomes empty, so the next
    // call returns false.
    const size_t end = rest.find('\n');
    line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return true;
}

bool wholeNumber(std::string_view s, long long& out) {
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must use up the whole text, so "12x", "+5" and " 5" are refused, as is a value
    // too large for long long.
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads the lines of a ghost's body (everything before its checksum line).
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : rest_(body) {}

    // The next line that is not a comment; false at the end.
    bool line(std::string_view& out) {
        while (nextLine(rest_, out)) {
            // Comment lines are counted too, so the number in a message matches the line in the
            // file. Empty lines are not skipped; they reach the caller and fail there.
            ++number_;
            if (!out.empty() && out.front() == '#') continue;
            return true;
        }
        return false;
    }
    // "NAME N" with N from `min` to `max`; the empty string or what is wrong.
    std::string field(std::string_view name, long long min, long long max, long long& out) {
        std::string_view l;
        if (!line(l)) return "it is cut short before its \"" + std::string(name) + "\" line";
        // The length test comes first, which keeps the look at the character after the name inside
        // the line.
        if (l.size() <= name.size() || l.substr(0, name.size()) != name || l[name.size()] != ' ')
            return where() + "\"" + std::string(name) + " N\" was expected";
        if (!wholeNumber(l.substr(name.size() + 1), out) || out < min || out > max)
            return where() + "\"" + std::string(name) + "\" must be a whole number from " + std::to_string(min) +
                   " to " + std::to_string(max);
        return {};
    }
    std::string where() const { return "line " + std::to_string(number_) + ": "; }
    bool done() {
        std::string_view l;
        return !line(l);
    }

private:
    // A view into the caller's text, which must outlive the reader.
    std::string_view rest_;
    int number_ = 0;
};

// One pose line: six whole numbers, one blank between each.
std::string readPose(std::string_view line, long long previousMillis, long long runMillis, Pose& out) {
    long long v[6];
    for (int i = 0; i < 6; ++i) {
        const size_t blank = line.find(' ');
        // The sixth part is everything left over, so a seventh number or a trailing blank fails as
        // a number. Two blanks together leave an empty part, which fails as well.
        const std::string_view part = i < 5 ? line.substr(0, blank) : line;
        if ((i < 5 && blank == std::string_view::npos) || !wholeNumber(part, v[i]))
            return "a pose must be six whole numbers: T PROGRESS X Y Z HEADING";
        if (i < 5) line.remove_prefix(blank + 1);
    }
    // Equal times are allowed; only a step backwards or past the run's length is refused.
    if (v[0] < previousMillis || v[0] > runMillis)
        return "a pose's time must not go back, nor pass the drive's \"millis\"";
    if (v[1] < 0 || v[1] > kMaxCentimetres)
        return "a pose's progress must be from 0 to " + std::to_string(kMaxCentimetres);
    for (int i = 2; i < 5; ++i)
        if (std::llabs(v[i]) > kMaxCentimetres)
            return "a pose's position must be within " + std::to_string(kMaxCentimetres) + " centimetres";
    if (v[5] < -1800 || v[5] > 1800) return "a pose's heading must be from -1800 to 1800 tenths of a degree";
    out.seconds = static_cast<float>(static_cast<double>(v[0]) / 1000.0);
    out.progress = static_cast<float>(static_cast<double>(v[1]) / 100.0);
    out.position = {static_cast<float>(static_cast<double>(v[2]) / 100.0),
                    static_cast<float>(static_cast<double>(v[3]) / 100.0),
                    static_cast<float>(static_cast<double>(v[4]) / 100.0)};
    out.heading = static_cast<float>(static_cast<double>(v[5]) / 10.0);
    return {};
}

// Splits off the last line, "checksum XXXXXXXX", and checks it against the rest.
std::string checkSum(std::string_view text, std::string_view& body) {
    if (text.empty()) return "it is empty";
    if (text.back() != '\n') return "it is cut short (its last line is not whole)";
    // The search starts just before the final line break, so it finds the break that ends the line
    // above the checksum.
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string_view::npos) return "it is cut short (it has no checksum line)";
    // The body keeps its own last line break, because encode takes its sum over text that ends
    // with one.
    body = text.substr(0, lastStart + 1);
    const std::string_view last = text.substr(lastStart + 1, text.size() - lastStart - 2);
    constexpr std::string_view kMark = "checksum ";
    if (last.size() != kMark.size() + 8 || last.substr(0, kMark.size()) != kMark)
        return "it is cut short (its last line is not its checksum)";
    unsigned sum = 0;
    const std::string_view hex = last.substr(kMark.size());
    for (char c : hex) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return "its checksum line is not eight lowercase hex digits";
        // Each digit adds four bits, so eight digits fill 32: "1f" at the end adds 1 * 16 + 15 =
        // 31.
        sum = sum << 4 | static_cast<unsigned>(digit);
    }
    if (sum != save_format::crc32(body)) return "its checksum does not match its contents (it was damaged or edited)";
    return {};
}

}  // namespace

std::string encode(const Run& run) {
    std::string out;
    out.reserve(160 + run.poses.size() * 48);
    out.append(kHeader).append("\n");
    out += "# Jingle Cart: the best run of a level, its cart's pose every tenth of a second of the clock.\n";
    out += "mode " + std::to_string(run.mode) + "\n";
    out += "level " + std::to_string(run.level) + "\n";
    out += "cart " + std::to_string(run.cart) + "\n";
    out += "millis " + std::to_string(run.millis) + "\n";
    out += "poses " + std::to_string(run.poses.size()) + "\n";
    char line[128];
    for (const Pose& p : run.poses) {
        std::snprintf(line, sizeof line, "%lld %lld %lld %lld %lld %lld\n", std::llround(p.seconds * 1000.0),
                      centi(p.progress), centi(p.position.x), centi(p.position.y), centi(p.position.z),
                      tenths(p.heading));
        out += line;
    }
    // The sum covers all the text so far, comment line included, and is appended after it, so any
    // change to what is written above changes it.
    std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(save_format::crc32(out)));
    return out + line;
}

std::string decode(std::string_view text, Run& out) {
    if (text.size() > kMaxBytes) return "it is larger than a ghost may be (" + std::to_string(kMaxBytes) + " bytes)";
    std::string_view body;
    if (std::string problem = checkSum(text, body); !problem.empty()) return problem;
    BodyReader r(body);
    std::string_view first;
    // A matching prefix with a different remainder is told apart from a file of some other kind,
    // so the message can say which it is.
    if (!r.line(first) || first != kHeader)
        return first.rfind("jinglecart-ghost ", 0) == 0 ? "it is in a ghost format this game does not read"
                                                        : "it is not a Jingle Cart ghost";
    Run run;
    long long mode = 0, level = 0, cart = 0, millis = 0, poses = 0;
    // The fields must come in this order. The pose count is held to its limit here, before the
    // resize below allocates room for it.
    for (auto [name, min, max, value] : {std::tuple{"mode", 1LL, 2LL, &mode},
                                         {"level", 1LL, 20LL, &level},
                                         {"cart", 0LL, 6LL, &cart},
                                         {"millis", 1LL, kMaxMillis, &millis},
                                         {"poses", 2LL, static_cast<long long>(kMaxPoses), &poses}})
        if (std::string problem = r.field(name, min, max, *value); !problem.empty()) return problem;
    run.mode = static_cast<int>(mode);
    run.level = static_cast<int>(level);
    run.cart = static_cast<int>(cart);
    run.millis = static_cast<int>(millis);
    run.poses.resize(static_cast<size_t>(poses));
    long long previous = 0;
    for (Pose& pose : run.poses) {
        std::string_view l;
        if (!r.line(l)) return "it is cut short: it holds fewer poses than its \"poses\" line says";
        if (std::string problem = readPose(l, previous, millis, pose); !problem.empty()) return r.where() + problem;
        // The time is rounded back to the whole milliseconds it was read from: 1234 is stored as
        // 1.234 seconds and returns as 1234.
        previous = std::llround(pose.seconds * 1000.0);
    }
    if (!r.done()) return "it holds more lines than its \"poses\" line says";
    // The caller's run is written only here, so a text that fails any check leaves it as it was.
    out = std::move(run);
    return {};
}

std::filesystem::path fileIn(const std::filesystem::path& folder, int mode, int level) {
    return ghostFileIn(folder, mode, level);
}

std::optional<Run> load(const std::filesystem::path& folder, int mode, int level, std::string& why) {
    why.clear();
    const std::filesystem::path file = fileIn(folder, mode, level);
    files::ReadResult read = files::readRegularFile(file, kMaxBytes);
    // No file is an ordinary case: `why` stays empty, which lets the caller tell it from a file
    // that was refused.
    if (read.kind == files::ReadResult::Kind::Missing) return std::nullopt;
    if (read.kind != files::ReadResult::Kind::Read) {
        why = read.error.empty() ? "it cannot be read" : read.error;
        return std::nullopt;
    }
    Run run;
    if (std::string problem = decode(read.bytes, run); !problem.empty()) {
        why = std::move(problem);
        return std::nullopt;
    }
    // The contents must agree with the name, so a file copied over from another level is refused
    // even when its checksum matches.
    if (run.mode != mode || run.level != level) {
        why = "it is the ghost of mode " + std::to_string(run.mode) + " level " + std::to_string(run.level);
        return std::nullopt;
    }
    return run;
}

std::string save(const std::filesystem::path& folder, const Run& run) {
    // The same limits decode sets on the pose count, so a run it would refuse for its length is
    // not written.
    if (run.poses.size() < 2 || run.poses.size() > kMaxPoses)
        return "a ghost holds 2 to " + std::to_string(kMaxPoses) + " poses, not " + std::to_string(run.poses.size());
    const std::string text = encode(run);
    if (text.size() > kMaxBytes) return "the ghost would be larger than a ghost may be";
    const std::filesystem::path file = fileIn(folder, run.mode, run.level);
    // Leftover temporary files for this ghost are cleared before the new text replaces the old
    // file in one step.
    files::removeStaleTemps(file);
    return files::replaceAtomically(file, text);
}

}  // namespace jc::ghost
