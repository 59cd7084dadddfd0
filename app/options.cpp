#include "options.hpp"

#include "platform/host/desktop_host_options.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace jc::app {

const char* usage() {
    return "usage: jinglecart [options]\n"
           "  --data-dir DIR      keep the save file and analytics in DIR\n"
           "  --region EN|CN      overseas (English) or domestic (Chinese) build\n"
           "  --ad-mode N         the ad mode the host reports; the domestic build follows it\n"
           "                      (0 turns ads off), the overseas build always shows ads\n"
           "  --no-fill           the desktop host has no rewarded video to show\n"
           "  --ad-interval S     the host's ad cap: no interstitial in the first S seconds of\n"
           "                      play nor within S seconds of the last full-screen ad, none\n"
           "                      while a level's clock runs (default 60; 0 to 3600)\n"
           "  --demo              open the bridge's developer test panel\n"
           "  --classic           play the classic single-scene flow (its own save file)\n"
           "  --seed N            seed the random numbers\n"
           "  --headless          run without a window and print the log\n"
           "  --autoplay          let the autopilot play levels\n"
           "  --frames N          stop after N frames (headless without it: run until the\n"
           "                      game quits or Ctrl-C, which saves and exits)\n"
           "  --fixed-dt S        every frame lasts S seconds (0 < S <= 1)\n"
           "  --window WxH        open the window at this size (default 1280x720)\n"
           "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
           "  --replay FILE       replay recorded inputs\n"
           "  --record FILE       record this session's inputs\n"
           "  --frame-times FILE  write when each frame was shown: one line a frame,\n"
           "                      FRAME SECONDS SCENE, seconds on the system's monotonic clock\n"
           "  --help              show this text\n";
}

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

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--region") {
            if (!value(v)) return std::nullopt;
            if (v != "EN" && v != "CN") {
                error = "--region takes EN or CN, not '" + v + "'";
                return std::nullopt;
            }
            o.region = v;
        } else if (a == "--ad-mode") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n)) {
                error = "--ad-mode takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.adMode = n;
        } else if (a == "--ad-interval") {
            if (!value(v)) return std::nullopt;
            o.adInterval = parseAdInterval(v);
            if (!o.adInterval) {
                error = "--ad-interval takes seconds from 0 to 3600, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--no-fill") {
            o.noFill = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--classic") {
            o.classic = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.seed)) {
                error = "--seed takes a non-negative whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 1) {
                error = "--frames takes a positive whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--fixed-dt") {
            if (!value(v)) return std::nullopt;
            float f = 0.0f;
            // Read like every other number: no blanks, no sign, nothing after the digits.
            if (!parseNumber(v, f) || !std::isfinite(f) || f <= 0.0f || f > 1.0f) {
                error = "--fixed-dt takes seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
            o.fixedDt = f;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) ||
                w < 320 || h < 240 || w > 7680 || h > 4320) {
                error = "--window takes a size such as 1280x720 (320x240 to 7680x4320), not '" + v + "'";
                return std::nullopt;
            }
            o.windowSize = {w, h};
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--replay") {
            if (!value(v)) return std::nullopt;
            o.replay = v;
        } else if (a == "--record") {
            if (!value(v)) return std::nullopt;
            o.record = v;
        } else if (a == "--frame-times") {
            if (!value(v)) return std::nullopt;
            o.frameTimes = v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // The window alone can replay, record and photograph a session; a headless run cannot do
    // what these ask, so it refuses them rather than ignoring them.
    if (o.headless) {
        for (const auto& [given, flag] : {std::pair{!o.replay.empty(), "--replay"},
                                          {!o.record.empty(), "--record"},
                                          {!o.screenshot.empty(), "--screenshot"},
                                          {!o.frameTimes.empty(), "--frame-times"}})
            if (given) {
                error = std::string(flag) + " needs the window; it cannot be used with --headless";
                return std::nullopt;
            }
    }
    return o;
}

}  // namespace jc::app
