/*
 * Keeps engine log lines in a bounded queue and passes each one to the sink if one is set; the Log
 * functions forward to the current engine's book.
 */
#include "engine/core/log.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>

namespace jc {

void LogBook::write(LogLevel level, std::string text) {
    lines_.push_back({level, std::move(text)});
    // Trimming after the append drops the oldest line, so the 20001st write removes the first.
    if (lines_.size() > kKept) lines_.pop_front();
    if (sink_) sink_(lines_.back());
}

int LogBook::count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

void Log::info(std::string text) { Engine::current().log().write(LogLevel::Info, std::move(text)); }
void Log::warning(std::string text) { Engine::current().log().write(LogLevel::Warning, std::move(text)); }
void Log::error(std::string text) { Engine::current().log().write(LogLevel::Error, std::move(text)); }

}  // namespace jc
