// One video, one reward, on every button that pays through a rewarded video: the level's coin
// videos and skips, the +100 on the complete card, and the menu's 1000-coin videos. The host's
// messages come through the scripted host as a host would send them.
#include "game/state/save_keys.hpp"
#include "support/classic_fixture.hpp"
#include "support/level_fixture.hpp"

#include "game/bridge/ad_manager.hpp"
#include "game/state/scene_names.hpp"

#include <functional>

namespace jc::test {
namespace {

struct Script {
    const char* name;
    int adMode;
    std::vector<std::string> steps;  // "ask" presses the button; anything else is a host message
    int payments;                    // how many times the reward is paid
};

const Script kScripts[] = {
    {"one completion", 5, {"ask", "onVideoComplete"}, 1},
    {"two completions", 5, {"ask", "onVideoComplete", "onVideoComplete"}, 1},
    {"completion, a new request, completion", 5, {"ask", "onVideoComplete", "ask", "onVideoComplete"}, 2},
    {"failure and close after completion", 5, {"ask", "onVideoComplete", "onVideoFailed", "onVideoClose"}, 1},
    {"ads off, then a stray completion", 0, {"ask", "onVideoComplete"}, 1},
};

// A button that pays through a rewarded video.
struct Path {
    const char* name;
    std::function<void()> reach;       // opens the screen the button is on
    std::vector<const char*> buttons;  // pressed in turn to ask for the video
    std::function<int()> paid;         // what the player has received so far
    int once;                          // what one watched video pays
    bool paysPerRequest;               // a second request pays again
};

// Plays every script on every path: `press` taps a button, `send` is the host's message.
void playAll(const std::vector<Path>& paths, const std::function<bool(const char*)>& press,
             const std::function<void(const std::string&)>& send) {
    for (const Path& path : paths) {
        for (const Script& script : kScripts) {
            SCOPED_TRACE(std::string(path.name) + ": " + script.name);
            path.reach();
            ADManager::_instance->ggtype = script.adMode;
            const int before = path.paid();
            for (const std::string& step : script.steps) {
                if (step == "ask")
                    for (const char* button : path.buttons) ASSERT_TRUE(press(button)) << button;
                else
                    send(step);
            }
            const int payments = path.paysPerRequest ? script.payments : 1;
            EXPECT_EQ(path.paid() - before, payments * path.once);
            ADManager::_instance->ggtype = 5;
        }
    }
}

class PayingPaths : public LevelFixture {
protected:
    // Each case starts once the last one's scene change (a skip reloads the level) is done.
    void failedLevel() {
        driver->step();
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}, {keys::kLevels, 3}, {keys::kTotalSP, 0}});
        level().ShowLevelFailed();
    }
    void wonLevel() {
        driver->step();
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}, {keys::kLevels, 3}, {keys::kTotalSP, 0}});
        ASSERT_TRUE(deliver());
    }
    void menu() {
        driver->step();
        setKey(keys::kTotalSP, 0);
        driver->load(scenes::kMainMenu);
        driver->step();
    }
};

TEST_F(PayingPaths, EachRequestPaysAtMostOnceWhateverTheHostRepeats) {
    const std::vector<Path> paths = {
        {"coins on the failed card",
         [this] { failedLevel(); },
         {"Canvas/OverPanel/Card/Coins"},
         [this] { return key(keys::kTotalSP); },
         100,
         true},
        {"coins on the complete card",
         [this] { wonLevel(); },
         {"Canvas/Complete_Panel/Card/Coins"},
         [this] { return key(keys::kTotalSP) - 990; },
         100,
         true},
        {"+100 on the complete card",
         [this] { wonLevel(); },
         {"Canvas/Complete_Panel/Card/x2"},
         [this] { return key(keys::kTotalSP) - 990; },
         100,
         false},
        {"skip on the failed card",
         [this] { failedLevel(); },
         {"Canvas/OverPanel/Card/Skip"},
         [this] { return key(keys::kLevelIndex) - 3; },
         1,
         true},
        {"the menu's video",
         [this] { menu(); },
         {"Canvas/MenuPanel/Video"},
         [this] { return key(keys::kTotalSP); },
         1000,
         true},
    };
    playAll(
        paths, [this](const char* button) { return press(button); }, [this](const std::string& m) { host.send(m); });
}

class ClassicPayingPaths : public ClassicFixture {
protected:
    // Each case is a fresh run of the app: the classic menu remembers its canvas for a run.
    void completedLevel() {
        TearDown();
        SetUp();
        openClassic({{keys::kTotalSP, 0}});
        startPosition(0);
        answerCall();
        rollIntoTheHouse();
        ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CompletePanel"); }, 2.5));
    }
};

TEST_F(ClassicPayingPaths, EachRequestPaysAtMostOnceWhateverTheHostRepeats) {
    const std::vector<Path> paths = {
        {"the complete card's video",
         [this] { completedLevel(); },
         {"GameplayCanvas/CompletePanel/Card/Video"},
         [this] { return key(keys::kTotalSP); },
         100,
         true},
    };
    playAll(
        paths, [this](const char* button) { return press(button); }, [this](const std::string& m) { host.send(m); });
}

}  // namespace
}  // namespace jc::test
