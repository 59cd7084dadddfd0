#include "platform/android/android_system.hpp"

#include "engine/core/engine.hpp"
#include "platform/android/web_address.hpp"

namespace jc {

namespace {

void note(const std::string& text) {
    if (Engine::exists()) Engine::current().log().write(LogLevel::Info, text);
}

// What a run without any installed services gets: a headless machine with no browser and no
// network, which opens and shares nothing.
class HeadlessSystem final : public AndroidSystem {
public:
    bool isAndroid() const override { return false; }
    void openUrl(const std::string& url) override {
        note("no system web handler here: not opening " + printableAddress(url));
    }
    void systemExit(int) override {}
    NetworkReachability internetReachability() override { return NetworkReachability::NotReachable; }
    void startActivity(const ChooserIntent& chooser) override {
        note("no share sheet here: not sharing \"" + chooser.title + "\"");
    }
};

HeadlessSystem g_headless;
AndroidSystem* g_current = nullptr;

}  // namespace

AndroidSystem& AndroidSystem::current() { return g_current ? *g_current : g_headless; }
void AndroidSystem::setCurrent(AndroidSystem* system) { g_current = system; }

}  // namespace jc
