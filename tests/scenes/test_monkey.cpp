// The monkey: the whole game, from the start-up scene, played for 100,000 frames by random input
// the way a restless player would give it: taps on whatever button is on screen, pedals held and
// let go, steering, pauses, trips to the background, and the publisher's host answering at
// random (videos watched, failed and closed, the exit question answered). After each scene
// change the save file must decode and agree with the game, and coins and completed levels must
// never go backwards except through a purchase.
//
// The generator's seed is printed; JC_MONKEY_SEED=N plays that run again.
#include "engine/driver/frame_driver.hpp"
#include "engine/store/save_format.hpp"
#include "game/level/auto_player.hpp"
#include "game/level/level_manager.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/host/scripted_host.hpp"
#include "platform/input/input_controls.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

namespace jc::test {
namespace {

constexpr long kFrames = 100000;
constexpr float kFrame = 0.02f;

// The suite plays one fixed run, so a build passes or fails the same way every time;
// JC_MONKEY_SEED=N plays run N, and JC_MONKEY_SEED=random a new one each time.
std::uint64_t monkeySeed() {
    constexpr std::uint64_t kSuiteSeed = 20261224;
    const char* given = std::getenv("JC_MONKEY_SEED");
    if (!given || !*given) return kSuiteSeed;
    if (std::string_view(given) == "random")
        return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007u;
    return std::strtoull(given, nullptr, 10);
}

void collect(const GameObject& object, std::vector<Button*>& buttons, std::vector<EventTrigger*>& pedals) {
    if (!object.activeSelf()) return;
    for (Button* b : object.getComponents<Button>())
        if (b->canPress()) buttons.push_back(b);
    for (EventTrigger* t : object.getComponents<EventTrigger>())
        if (t->isActiveAndEnabled()) pedals.push_back(t);
    for (const auto& child : object.children()) collect(*child, buttons, pedals);
}

// Keys whose rise pays for a fall of the coin balance: a cart or the second mode bought.
int purchases(const Store& store) {
    int owned = store.getInt("ModeLockChk") != 0 ? 1 : 0;
    for (int cart = 1; cart <= 6; ++cart) owned += store.getInt(std::to_string(cart) + "Cart") != 0 ? 1 : 0;
    return owned;
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : rng_(seed) {
        EngineOptions options;
        options.seed = seed;
        options.store = Store::open(file_, [this](const std::string& notice) { notices_.push_back(notice); });
        engine_ = std::make_unique<Engine>(std::move(options));
        engine_->log().setSink([this](const LogLine& line) {
            if (line.text.find("script error") != std::string::npos && scriptErrors_.size() < 5)
                scriptErrors_.push_back(line.text);
        });
        driver_ = std::make_unique<FrameDriver>(*engine_, kFrame);
        host_.ggType = pick(0, 5);
        HostApp::setCurrent(&host_);
        AndroidSystem::setCurrent(&system_);
        Analytics::setCurrent(&analytics_);
        GameSettings settings;
        if (pick(0, 1)) settings.bridge.Locale_area = gnhw::CN;
        registerGameScenes(*engine_, settings);
        driver_->load(engine_->sceneNames().front());
    }
    ~Monkey() {
        driver_.reset();
        engine_.reset();
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
        Analytics::setCurrent(nullptr);
    }

    void play() {
        std::uint64_t loads = engine_->sceneLoadCount();
        for (long frame = 0; frame < kFrames; ++frame) {
            act();
            engine_->step(kFrame);
            ++framesIn_[engine_->activeSceneName()];
            if (engine_->sceneLoadCount() != loads) {
                loads = engine_->sceneLoadCount();
                ++sceneChanges_;
                // On some visits of a level the monkey drives well, so levels get completed too.
                drivesWell_ = pick(0, 2) == 0;
                checkSave();
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        engine_->commitNow();
        checkSave();
    }

    int sceneChanges() const { return sceneChanges_; }
    // How many frames were played in each scene.
    const std::map<std::string, long>& framesIn() const { return framesIn_; }
    int key(const std::string& name) const { return engine_->store().getInt(name); }
    const std::vector<std::string>& scriptErrors() const { return scriptErrors_; }
    const std::vector<std::string>& notices() const { return notices_; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float unit() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_); }

    // Points the cart at the next checkpoint, as a player who knows the way would drive.
    void driveWell() {
        LevelManager* level = LevelManager::Instance.get();
        VehicleController* cart = VehicleController::player.get();
        if (!level || !cart || !level->OnlyOnce) return;
        if (!pilot_) pilot_ = &cart->gameObject().addComponent<Autopilot>();
        AutoPlayer::steer(*pilot_, *level);
    }

    // At most one of the player's or the host's actions a frame, most frames none.
    void act() {
        if (drivesWell_) driveWell();
        InputControls& input = engine_->extension<InputControls>();
        // A monkey that drives well does everything else twenty times less often.
        const int roll = pick(0, drivesWell_ ? 19999 : 999);
        if (roll < 30) {
            std::vector<Button*> buttons;
            std::vector<EventTrigger*> pedals;
            if (Scene* scene = engine_->activeScene())
                for (const auto& root : scene->roots()) collect(*root, buttons, pedals);
            for (const auto& root : engine_->persistentScene().roots()) collect(*root, buttons, pedals);
            const auto answer = std::find_if(buttons.begin(), buttons.end(),
                                             [](Button* b) { return b->gameObject().name == "Answer"; });
            if (drivesWell_ && answer != buttons.end()) {
                (*answer)->press();
            } else if (roll < 20 && !buttons.empty()) {
                buttons[static_cast<size_t>(pick(0, static_cast<int>(buttons.size()) - 1))]->press();
            } else if (!pedals.empty()) {
                EventTrigger* pedal = pedals[static_cast<size_t>(pick(0, static_cast<int>(pedals.size()) - 1))];
                pedal->isHeld ? pedal->pointerUp() : pedal->pointerDown();
            }
        } else if (roll < 60) {
            input.setSteering(unit(), InputSource::Touch);
        } else if (roll < 80) {
            const Pedal pedal = pick(0, 1) ? Pedal::Race : Pedal::Brake;
            input.held(pedal) ? input.release(pedal, InputSource::Touch) : input.hold(pedal, InputSource::Touch);
        } else if (roll < 90) {
            input.setAxis("HControls", pick(0, 1) ? "Vertical" : "Horizontal", unit());
        } else if (roll < 93) {
            pause();
        } else if (roll < 95) {
            // Going to the background: every touch lifts, a running level pauses, the game saves.
            input.releaseAll(InputSource::Touch);
            pause();
            engine_->commitNow();
        } else if (roll < 100) {
            static const char* const kMessages[] = {"onVideoComplete", "onVideoFailed", "onVideoClose",
                                                    "onVideoShow",     "zeltoExitGame", "enterVivoGameCenterSucccess"};
            const std::string message = kMessages[pick(0, 5)];
            pick(0, 1) ? host_.send(message) : host_.queue(message);
        }
    }

    static void pause() {
        if (LevelManager* level = LevelManager::Instance.get(); level && level->OnlyOnce) level->Pause();
    }

    void checkSave() {
        Store& store = engine_->store();
        store.waitIdle();
        const auto decoded = save_format::decode(readBytes(file_));
        if (!store.snapshot().empty()) {
            ASSERT_TRUE(decoded.ok()) << "after scene change " << sceneChanges_ << ": " << decoded.error;
            ASSERT_EQ(decoded.values, store.snapshot()) << "the save file holds what the game holds";
        }
        const int coins = store.getInt("TotalSP");
        const int bought = purchases(store);
        if (bought == lastPurchases_) {
            EXPECT_GE(coins, lastCoins_) << "coins went down with nothing bought, scene change " << sceneChanges_;
        }
        for (const char* key : {"Levels", "Levels2"}) {
            EXPECT_GE(store.getInt(key), lastLevels_[key]) << key << " went backwards, scene change " << sceneChanges_;
            lastLevels_[key] = store.getInt(key);
        }
        lastCoins_ = coins;
        lastPurchases_ = bought;
    }

    std::mt19937_64 rng_;
    TempFolder dir_;
    std::filesystem::path file_ = dir_ / "save.txt";
    ScriptedHost host_;
    RecordingSystem system_;
    RecordingAnalytics analytics_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<FrameDriver> driver_;
    std::vector<std::string> notices_;
    std::vector<std::string> scriptErrors_;
    int sceneChanges_ = 0;
    bool drivesWell_ = false;
    Ref<Autopilot> pilot_;
    std::map<std::string, long> framesIn_;
    int lastCoins_ = 0;
    int lastPurchases_ = 0;
    std::map<std::string, int> lastLevels_;
};

TEST(Monkey, AHundredThousandFramesOfRandomPlayKeepTheSaveWholeAndProgressForward) {
    const std::uint64_t seed = monkeySeed();
    std::cout << "monkey seed " << seed << " (JC_MONKEY_SEED=" << seed << " plays this run again)" << std::endl;
    ::testing::Test::RecordProperty("monkey_seed", std::to_string(seed));
    SCOPED_TRACE("monkey seed " + std::to_string(seed));
    Monkey monkey(seed);
    monkey.play();
    std::cout << "monkey: " << monkey.sceneChanges() << " scene changes; frames";
    for (const auto& [scene, frames] : monkey.framesIn()) std::cout << " " << scene << " " << frames;
    std::cout << "; coins " << monkey.key("TotalSP") << ", levels " << monkey.key("Levels") << std::endl;
    EXPECT_GT(monkey.sceneChanges(), 3) << "the monkey never got far";
    EXPECT_TRUE(monkey.scriptErrors().empty()) << monkey.scriptErrors().front();
    for (const std::string& notice : monkey.notices()) ADD_FAILURE() << "store: " << notice;
}

}  // namespace
}  // namespace jc::test
