#include "options.hpp"

#include "platform/host/desktop_host_options.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <type_traits>
#include <utility>

namespace jc::app {

namespace {

template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        // A C++ library without float from_chars (the browser build's): the same rule with
        // strtod, which would also take leading spaces and a sign, so those are refused first.
        if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.')) return false;
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(b, &end);
        if (end != e || errno == ERANGE) return false;
        out = static_cast<T>(v);
        return true;
    } else
#endif
    {
        auto [p, ec] = std::from_chars(b, e, out);
        return ec == std::errc() && p == e && !s.empty();
    }
}

// One flag of the command line: its name, the name of its value (none for a switch), its lines
// of help, and how it reads its value into the options. `read` returns what is wrong with a
// value ("takes EN or CN"), or nothing when it took it. A flag that only a window can serve is
// refused with --headless rather than ignored.
struct Flag {
    const char* name;
    const char* value;
    const char* help;
    std::string (*read)(Options& o, const std::string& v);
    bool windowOnly = false;
};

template <bool Options::*field>
std::string turnOn(Options& o, const std::string&) {
    o.*field = true;
    return {};
}

template <std::filesystem::path Options::*field>
std::string takePath(Options& o, const std::string& v) {
    o.*field = v;
    return {};
}

// In the order the help lists them.
const Flag kFlags[] = {
    {"--data-dir", "DIR", "keep the save file and analytics in DIR",
     [](Options& o, const std::string& v) -> std::string {
         if (v.empty()) return "needs a folder";
         o.dataDir = v;
         return {};
     }},
    {"--region", "EN|CN", "overseas (English) or domestic (Chinese) build",
     [](Options& o, const std::string& v) -> std::string {
         if (v != "EN" && v != "CN") return "takes EN or CN";
         o.region = v;
         return {};
     }},
    {"--ad-mode", "N",
     "the ad mode the host reports; the domestic build follows it\n"
     "(0 turns ads off), the overseas build always shows ads",
     [](Options& o, const std::string& v) -> std::string {
         int n = 0;
         if (!parseNumber(v, n)) return "takes a whole number";
         o.adMode = n;
         return {};
     }},
    {"--no-fill", nullptr, "the desktop host has no rewarded video to show", turnOn<&Options::noFill>},
    {"--ad-interval", "S",
     "the host's ad cap: no interstitial in the first S seconds of\n"
     "play nor within S seconds of the last full-screen ad, none\n"
     "while a level's clock runs (default 60; 0 to 3600)",
     [](Options& o, const std::string& v) -> std::string {
         o.adInterval = parseAdInterval(v);
         if (!o.adInterval) return "takes seconds from 0 to 3600";
         return {};
     }},
    {"--demo", nullptr, "open the bridge's developer test panel", turnOn<&Options::demo>},
    {"--classic", nullptr, "play the classic single-scene flow (its own save file)", turnOn<&Options::classic>},
    {"--seed", "N", "seed the random numbers",
     [](Options& o, const std::string& v) -> std::string {
         if (!parseNumber(v, o.seed)) return "takes a non-negative whole number";
         o.seedGiven = true;
         return {};
     }},
    {"--ghosts", "on|off",
     "the ghost of each level's best run drives beside the\nplayer, and the screen says how far ahead or behind (on)",
     [](Options& o, const std::string& v) -> std::string {
         if (v != "on" && v != "off") return "takes on or off";
         o.ghosts = v == "on";
         return {};
     }},
    {"--headless", nullptr, "run without a window and print the log", turnOn<&Options::headless>},
    {"--autoplay", nullptr, "let the autopilot play levels", turnOn<&Options::autoplay>},
    {"--frames", "N",
     "stop after N frames (headless without it: run until the\n"
     "game quits or Ctrl-C, which saves and exits)",
     [](Options& o, const std::string& v) -> std::string {
         long n = 0;
         if (!parseNumber(v, n) || n < 1) return "takes a positive whole number";
         o.frames = n;
         return {};
     }},
    {"--fixed-dt", "S", "every frame lasts S seconds (0 < S <= 1)",
     [](Options& o, const std::string& v) -> std::string {
         float f = 0.0f;
         // Read like every other number: no blanks, no sign, nothing after the digits.
         if (!parseNumber(v, f) || !std::isfinite(f) || f <= 0.0f || f > 1.0f) return "takes seconds between 0 and 1";
         o.fixedDt = f;
         return {};
     }},
    {"--draw-every", "N",
     "with --fixed-dt, draw only every Nth frame (and each one\n"
     "a screenshot is taken of); every frame is played as without\n"
     "it, so a replay or autoplay runs sooner to the same end",
     [](Options& o, const std::string& v) -> std::string {
         if (!parseNumber(v, o.drawEvery) || o.drawEvery < 1 || o.drawEvery > 1000)
             return "takes a whole number from 1 to 1000";
         return {};
     },
     true},
    {"--window", "WxH", "open the window at this size (default 1280x720)",
     [](Options& o, const std::string& v) -> std::string {
         const size_t x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) || w < 320 ||
             h < 240 || w > 7680 || h > 4320)
             return "takes a size such as 1280x720 (320x240 to 7680x4320)";
         o.windowSize = {w, h};
         return {};
     }},
    {"--quality", "high|low|auto",
     "the snow and shadows: all of them, fewer, or all until frames\n"
     "keep taking too long (the default)",
     [](Options& o, const std::string& v) -> std::string {
         o.quality = parseQualityChoice(v);
         if (!o.quality) return "takes high, low or auto";
         return {};
     }},
    {"--screenshot", "FILE", "write a PNG of the last frame (with --frames)", takePath<&Options::screenshot>, true},
    {"--replay", "FILE", "replay recorded inputs", takePath<&Options::replay>, true},
    {"--record", "FILE", "record this session's inputs", takePath<&Options::record>, true},
    {"--frame-times", "FILE",
     "write when each frame was shown: one line a frame,\n"
     "FRAME SECONDS SCENE, seconds on the system's monotonic clock",
     takePath<&Options::frameTimes>, true},
    {"--help", nullptr, "show this text", turnOn<&Options::help>},
};

const Flag* findFlag(const std::string& name) {
    if (name == "-h") return findFlag("--help");
    for (const Flag& f : kFlags)
        if (name == f.name) return &f;
    return nullptr;
}

std::string makeUsage() {
    constexpr int kColumn = 18;  // the flags' column is this wide, then two blanks
    std::ostringstream out;
    out << "usage: jinglecart [options]\n";
    for (const Flag& f : kFlags) {
        const std::string flag = std::string(f.name) + (f.value ? std::string(" ") + f.value : "");
        std::istringstream help(f.help);
        std::string line;
        bool first = true;
        while (std::getline(help, line)) {
            out << "  " << std::left << std::setw(kColumn) << (first ? flag : "") << "  " << line << "\n";
            first = false;
        }
    }
    return out.str();
}

}  // namespace

const std::string& usage() {
    static const std::string text = makeUsage();
    return text;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::vector<const Flag*> windowOnly;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Flag* flag = findFlag(a);
        if (!flag) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        std::string v;
        if (flag->value) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            v = args[++i];
        }
        // The value is quoted back, unless it was empty.
        if (const std::string why = flag->read(o, v); !why.empty()) {
            error = std::string(flag->name) + " " + why + (v.empty() ? "" : ", not '" + v + "'");
            return std::nullopt;
        }
        if (flag->windowOnly) windowOnly.push_back(flag);
    }
    // The window alone can replay, record and photograph a session; a headless run cannot do
    // what these ask, so it refuses them rather than ignoring them.
    if (o.headless && !windowOnly.empty()) {
        error = std::string(windowOnly.front()->name) + " needs the window; it cannot be used with --headless";
        return std::nullopt;
    }
    // Only frames of a set length play the same drawn or not: on the real clock, frames left
    // undrawn would be shorter, and the game would play differently.
    if (o.drawEvery > 1 && !o.fixedDt) {
        error = "--draw-every needs --fixed-dt (every frame of a set length)";
        return std::nullopt;
    }
    return o;
}

}  // namespace jc::app
