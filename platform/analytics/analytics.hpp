#pragma once
// Analytics: the game reports custom events by name and, in the classic flow, the standard level
// start and level complete events with a level index. A sink decides where they go: nowhere (the
// default), a JSON-lines file in the data folder (desktop), or memory (tests). Events are sent
// from the main thread; the sinks hold no knowledge of the game.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

class Analytics {
public:
    virtual ~Analytics() = default;
    // A custom event, by name only ("Version 16", "DeliveryLevelStart 3").
    virtual void customEvent(std::string_view name) = 0;
    // The standard level-start event for the level with this index.
    virtual void levelStart(int levelIndex) = 0;
    // The standard level-complete event for the level with this index.
    virtual void levelComplete(int levelIndex) = 0;

    // The sink in use; a sink that drops everything when none is set.
    static Analytics& current();
    // Makes `sink` the one in use (nullptr: back to dropping everything). The caller keeps it alive.
    static void setCurrent(Analytics* sink);
};

// Appends one JSON object per line to a file, flushed per event:
//   {"event":"custom","name":"Version 16","time":"2024-12-24T18:30:00.000Z"}
//   {"event":"level_start","level":3,"time":"..."}   {"event":"level_complete","level":3,"time":"..."}
// Analytics must never disturb play: a failed write is dropped, with one line on stderr.
class JsonlAnalytics final : public Analytics {
public:
    // The file and its folder are created at the first event.
    explicit JsonlAnalytics(std::filesystem::path file);
    void customEvent(std::string_view name) override;
    void levelStart(int levelIndex) override;
    void levelComplete(int levelIndex) override;
    // The file events go to.
    const std::filesystem::path& file() const { return file_; }

private:
    void append(std::string_view kind, std::string_view name, const int* level);

    std::filesystem::path file_;
    bool toldFailure_ = false;
};

// Keeps every event in memory, in order, for tests to inspect.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string kind;  // "custom", "level_start" or "level_complete"
        std::string name;  // the custom event's name; empty for level events
        int level = 0;     // the level index of a level event; 0 for custom events
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;

    void customEvent(std::string_view name) override;
    void levelStart(int levelIndex) override;
    void levelComplete(int levelIndex) override;
    // The names of the custom events received, in order.
    std::vector<std::string> customNames() const;
};

}  // namespace jc
