/*
 * Each event call appends one record, so the vector keeps call order, and customNames() copies out
 * the names of the custom ones.
 */
#include "platform/analytics/analytics.hpp"

namespace jc {

void RecordingAnalytics::customEvent(std::string_view name) { events.push_back({"custom", std::string(name), 0}); }

void RecordingAnalytics::levelStart(int levelIndex) { events.push_back({"level_start", {}, levelIndex}); }

void RecordingAnalytics::levelComplete(int levelIndex) { events.push_back({"level_complete", {}, levelIndex}); }

std::vector<std::string> RecordingAnalytics::customNames() const {
    std::vector<std::string> names;
    // Repeated names are kept: sending one name twice gives two entries.
    for (const Event& e : events)
        if (e.kind == "custom") names.push_back(e.name);
    return names;
}

}  // namespace jc
