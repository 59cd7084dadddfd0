#pragma once
// A start-up scene with a language manager and the real bridge object, on a scripted host,
// domestic or overseas, and a second scene a test builds to be translated.
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "game/i18n/i18n.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace jc::test {

class I18nFixture : public ::testing::Test {
protected:
    I18nFixture() {
        HostApp::setCurrent(&host);
        AndroidSystem::setCurrent(&system);
    }
    ~I18nFixture() override {
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
    }

    // Builds "Startup": the manager (set up by `setup` before it is created), then the bridge;
    // loads it and runs one frame.
    void start(bool domestic, std::function<void(LanguageManager&)> setup = {}) {
        engine.registerScene("Startup", [domestic, setup](Scene& s) {
            auto& m = s.create("LanguageManager").addComponent<LanguageManager>();
            m.font = "cjk";
            if (setup) setup(m);
            BridgeSettings b;
            if (domestic) b.Locale_area = gnhw::CN;
            buildADManager(s, b);
        });
        driver.load("Startup");
        driver.step();
    }
    // Loads a scene made by `build` and runs its first frame.
    void open(SceneBuilder build) {
        engine.registerScene("Page", std::move(build));
        engine.loadScene("Page");
        driver.step(2);
    }
    void addSprite(const std::string& path, float width = 0, float height = 0) {
        Sprite s;
        s.path = path;
        s.width = width;
        s.height = height;
        engine.resources().addSprite(s);
    }
    LanguageManager& manager() { return *LanguageManager::_instance; }
    Text& label(const std::string& path) { return driver.component<Text>(path); }

    ScriptedHost host;
    RecordingSystem system;
    Engine engine;
    FrameDriver driver{engine, 0.02f};
};

// A label under `parent`, with a layout rectangle like every label of the game.
inline Text& labelUnder(GameObject& parent, const std::string& name, const std::string& text) {
    GameObject& go = parent.createChild(name);
    go.addComponent<RectTransform>();
    Text& t = go.addComponent<Text>();
    t.text = text;
    return t;
}

}  // namespace jc::test
