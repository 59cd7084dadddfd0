// Game-code facades over the running engine's services, and the small services themselves.
#include "engine/audio/audio_state.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/method_table.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <ctime>

namespace jc {

// ---- time
float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
double Time::time() { return Engine::current().time().time; }
double Time::realtimeSinceStartup() { return Engine::current().time().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return Engine::current().time().fixedDeltaTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
// Negative scales are stored as 0, so scaled time can stop but not run backwards.
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return Engine::current().time().frameCount; }

// ---- log
void LogBook::write(LogLevel level, std::string text) {
    lines_.push_back({level, std::move(text)});
    // Each write adds one line, so dropping one from the front is enough to hold the limit. The
    // sink runs after this and receives the line as stored.
    if (lines_.size() > kKept) lines_.pop_front();
    if (sink_) sink_(lines_.back());
}

// Counts lines, not occurrences, and only among those still kept; an empty fragment matches each
// of them.
int LogBook::count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

void Log::info(std::string text) { Engine::current().log().write(LogLevel::Info, std::move(text)); }
void Log::warning(std::string text) { Engine::current().log().write(LogLevel::Warning, std::move(text)); }
void Log::error(std::string text) { Engine::current().log().write(LogLevel::Error, std::move(text)); }

// ---- random
int RandomSource::range(int min, int maxExclusive) {
    // An empty or reversed range gives min without drawing, so the generator does not advance. It
    // also ensures that maxExclusive - 1 below cannot overflow or fall under min.
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_);
}

float RandomSource::range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // The distribution excludes its upper bound, so the bound is moved up to the next float to let
    // maxInclusive itself come out. The min below catches a draw that lands on the widened bound.
    std::uniform_real_distribution<float> d(min, std::nextafter(maxInclusive, maxInclusive + 1.0f));
    return std::min(d(gen_), maxInclusive);
}

int Random::range(int min, int maxExclusive) { return Engine::current().random().range(min, maxExclusive); }
float Random::range(float min, float maxInclusive) { return Engine::current().random().range(min, maxInclusive); }

// ---- clock
LocalTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. The
    // weekday passes through unchanged, with 0 for Sunday.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

LocalTime Clock::now() { return Engine::current().clock().now(); }

// ---- arguments
std::string describe(const Arg& arg) {
    // One overload per kind of argument. Strings are quoted so that the text "5" reads differently
    // from the number 5, and floats print with six decimals, 0.5 as 0.500000.
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    };
    return std::visit(V{}, arg);
}

// ---- audio
float AudioListener::volume() { return Engine::current().audio().masterVolume; }
// Kept within 0 to 1, so 1.5 is stored as 1.
void AudioListener::setVolume(float volume) { Engine::current().audio().masterVolume = std::clamp(volume, 0.0f, 1.0f); }

// ---- resources
void ResourceStore::addSprite(Sprite sprite) {
    // The key is copied first because the sprite, path included, is moved into the map on the next
    // line. A second sprite with the same path replaces the first.
    std::string key = sprite.path;
    sprites_[std::move(key)] = std::move(sprite);
}

std::optional<Sprite> ResourceStore::sprite(std::string_view path) const {
    auto it = sprites_.find(path);
    if (it == sprites_.end()) return std::nullopt;
    return it->second;
}

std::vector<Sprite> ResourceStore::spritesIn(std::string_view folder) const {
    std::vector<Sprite> out;
    const std::string prefix = std::string(folder) + "/";
    // Keys are sorted, so those sharing the prefix are adjacent and the loop can stop at the first
    // mismatch. For folder "ui", "ui/a" is returned, "ui/icons/b" is skipped for its further
    // slash, and "uix/c" ends the loop.
    for (auto it = sprites_.lower_bound(prefix); it != sprites_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos) out.push_back(it->second);
    return out;
}

std::optional<Sprite> Resources::loadSprite(std::string_view path) { return Engine::current().resources().sprite(path); }
std::vector<Sprite> Resources::loadAllSprites(std::string_view folder) {
    return Engine::current().resources().spritesIn(folder);
}

} // namespace jc
