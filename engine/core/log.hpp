#pragma once
// The engine's log. Game lines are short markers ("==showInsert=="); script errors and store
// notices land here too. Lines are kept for tests and passed to a sink (stdout in the app).
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace jc {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogBook {
public:
    using Sink = std::function<void(const LogLine&)>;

    void write(LogLevel level, std::string text);
    void setSink(Sink sink) { sink_ = std::move(sink); }
    const std::deque<LogLine>& lines() const { return lines_; }
    // How many kept lines contain `fragment`.
    int count(std::string_view fragment) const;
    bool contains(std::string_view fragment) const { return count(fragment) > 0; }
    void clear() { lines_.clear(); }

private:
    static constexpr size_t kKept = 20000;
    std::deque<LogLine> lines_;
    Sink sink_;
};

// Game-code access to the running engine's log.
struct Log {
    static void info(std::string text);
    static void warning(std::string text);
    static void error(std::string text);
};

}  // namespace jc
