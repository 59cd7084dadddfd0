/*
 * Checks that analytics events go to whichever sink is current, in call order, and are dropped
 * when there is none.
 */
#include "platform/analytics/analytics.hpp"

#include <gtest/gtest.h>

namespace jc {
namespace {

using Event = RecordingAnalytics::Event;

TEST(Analytics, DropsEventsWhenNoSinkIsSet) {
    Analytics::setCurrent(nullptr);
    Analytics::current().customEvent("Version 16");
    Analytics::current().levelStart(1);
    Analytics::current().levelComplete(1);
    // Even with no sink set, current() gives a usable object, and the same one on each call.
    EXPECT_EQ(&Analytics::current(), &Analytics::current());
}

TEST(Analytics, SendsToTheCurrentSinkInOrder) {
    RecordingAnalytics recording;
    Analytics::setCurrent(&recording);
    Analytics::current().customEvent("Version 14");
    Analytics::current().levelStart(3);
    Analytics::current().levelComplete(3);
    Analytics::current().customEvent("DeliveryLevelComplete 3");
    // The recorder is a local, so it must be unset before it goes out of scope. The event sent
    // next must not appear in its list.
    Analytics::setCurrent(nullptr);
    Analytics::current().customEvent("after the sink was removed");

    EXPECT_EQ(recording.events, (std::vector<Event>{{"custom", "Version 14", 0},
                                                    {"level_start", "", 3},
                                                    {"level_complete", "", 3},
                                                    {"custom", "DeliveryLevelComplete 3", 0}}));
    EXPECT_EQ(recording.customNames(), (std::vector<std::string>{"Version 14", "DeliveryLevelComplete 3"}));
}

}  // namespace
}  // namespace jc
