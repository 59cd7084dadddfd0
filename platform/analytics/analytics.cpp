#include "platform/analytics/analytics.hpp"

namespace jc {

namespace {
class NullAnalytics final : public Analytics {
public:
    void customEvent(std::string_view) override {}
    void levelStart(int) override {}
    void levelComplete(int) override {}
};
NullAnalytics g_null;
Analytics* g_current = nullptr;
} // namespace

Analytics& Analytics::current() { return g_current ? *g_current : g_null; }
void Analytics::setCurrent(Analytics* sink) { g_current = sink; }

} // namespace jc
