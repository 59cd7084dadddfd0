/*
 * Turns each analytics event into one line of JSON and appends it to the log file. The three event
 * methods funnel into append(), which builds the object, stamps it with the UTC time and hands the
 * finished line to appendLine(). That helper opens and closes the file for each event and returns
 * an error text, empty on success, which append() uses to decide whether to warn.
 */
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/analytics/analytics.hpp"

namespace jc {
namespace {

std::string utcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // The remainder keeps only the part below a second: 1500042 ms gives 42, printed as ".042Z"
    // after the seconds.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    ::gmtime_r(&seconds, &tm);
    char buf[40];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(millis));
    return buf;
}

// Writes the whole line with one append, so a line is never interleaved with another writer's.
// A link planted in the log's place is not followed (the open fails), and a pipe or device is
// not written to.
std::string appendLine(const std::filesystem::path& file, const std::string& line) {
    std::error_code ec;
    // The error code is not read here, because a folder that could not be made shows up as a
    // failed open just below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // O_NONBLOCK keeps the open from hanging on a pipe that has no reader.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (errno == ELOOP) return "it is a link, which the game does not follow";
        return std::error_code(errno, std::generic_category()).message();
    }
    struct stat st {};
    // Checked on the open descriptor rather than the path, so the file tested is the very one
    // written to.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "it is not a regular file";
    }
    std::string error;
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A signal interrupted the write before any byte went out, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::error_code(n < 0 ? errno : EIO, std::generic_category()).message();
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    return error;
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonlAnalytics::customEvent(std::string_view name) { append("custom", name, nullptr); }

void JsonlAnalytics::levelStart(int levelIndex) { append("level_start", {}, &levelIndex); }

void JsonlAnalytics::levelComplete(int levelIndex) { append("level_complete", {}, &levelIndex); }

void JsonlAnalytics::append(std::string_view kind, std::string_view name, const int* level) {
    nlohmann::ordered_json event;
    event["event"] = kind;
    // The pointer, not the number, tells the kinds apart, so level 0 is still written as a level.
    if (level)
        event["level"] = *level;
    else
        event["name"] = name;
    event["time"] = utcNow();
    // Bytes that are not UTF-8 become U+FFFD instead of failing the event.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error = appendLine(file_, line);
    // The flag is never reset, so one object warns once however many events fail; later events
    // still try the file.
    if (!error.empty() && !toldFailure_) {
        toldFailure_ = true;
        std::fprintf(stderr,
                     "Analytics events cannot be written to %s (%s); events that cannot be written are dropped.\n",
                     file_.c_str(), error.c_str());
    }
}

}  // namespace jc
