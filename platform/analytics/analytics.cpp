/*
 * Holds the process-wide pointer to the sink in use and substitutes a do-nothing sink while it is
 * null, so callers of current() need no null test.
 */
#include "platform/analytics/analytics.hpp"

#include <atomic>

namespace jc {
namespace {

class NoAnalytics final : public Analytics {
public:
    void customEvent(std::string_view) override {}
    void levelStart(int) override {}
    void levelComplete(int) override {}
};

NoAnalytics noAnalytics;
std::atomic<Analytics*> currentSink{nullptr};

}  // namespace

Analytics& Analytics::current() {
    Analytics* sink = currentSink.load(std::memory_order_acquire);
    return sink ? *sink : noAnalytics;
}

// Release pairs with the acquire in current(): a thread that sees the pointer also sees the sink's
// earlier setup.
void Analytics::setCurrent(Analytics* sink) { currentSink.store(sink, std::memory_order_release); }

}  // namespace jc
