// The monkey: the whole game, from the start-up scene, played for 100,000 frames by random input
// the way a restless player would give it: taps on whatever button is on screen, pedals held and
// let go, steering, pauses, trips to the background, and the publisher's host answering at
// random (videos watched, failed and closed, the exit question answered). After each scene
// change the save file must decode and agree with the game, and coins and completed levels must
// never go backwards except through a purchase.
//
// A purely random player stays in the menu, so on most visits of a scene the monkey has a goal
// and goes for it through the same buttons, pedals and stick a player uses, with random taps in
// between: in the menu one of a delivery level, a parking level (bought once it has the coins),
// a watched video, the daily wheel or the walking round; in a level it drives the route; on the
// walking round it walks to the glowing rings. Two thirds of the frames are the main game, the
// rest the classic flow (its own run of the app, with its own save). Each run completes levels
// in both modes and in the classic flow and walks the round; it prints the frames each scene got.
//
// The generator's seed is printed; JC_MONKEY_SEED=N plays that run again.
#include "engine/driver/frame_driver.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/save_format.hpp"
#include "game/classic/button_code.hpp"
#include "game/level/auto_player.hpp"
#include "game/level/level_manager.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/point_collection.hpp"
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
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

namespace jc::test {
namespace {

constexpr long kFrames = 100000;
constexpr long kClassicFrames = kFrames / 3;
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

// Keys whose rise pays for a fall of the coin balance: a cart or the second mode bought (in the
// classic flow a cart of either garage).
int purchases(const Store& store, bool classic) {
    int owned = store.getInt(keys::kModeLockChk) != 0 ? 1 : 0;
    for (int cart = 1; cart <= 6; ++cart) {
        owned += store.getInt(keys::cartOwned(cart)) != 0 ? 1 : 0;
        if (classic) owned += store.getInt(keys::classicCartOwned(cart)) != 0 ? 1 : 0;
    }
    return owned;
}

class Monkey {
public:
    Monkey(std::uint64_t seed, bool classic) : rng_(seed), classic_(classic) {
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
        settings.classic = classic;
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

    void play(long frames) {
        std::uint64_t loads = engine_->sceneLoadCount();
        for (long frame = 0; frame < frames; ++frame) {
            act();
            engine_->step(kFrame);
            std::string scene = engine_->activeSceneName();
            // The classic scene is the menu and the levels at once: its frames by the canvas shown.
            if (scene == "zarn_santa") scene += showing("GameplayCanvas") ? " (level)" : " (menu)";
            ++framesIn_[scene];
            if (engine_->sceneLoadCount() != loads) {
                loads = engine_->sceneLoadCount();
                ++sceneChanges_;
                newVisit();
                checkSave();
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        engine_->commitNow();
        checkSave();
    }

    // Levels completed in this run: delivery, parking, classic.
    int completed(const std::string& kind) const {
        int n = 0;
        for (const auto& e : analytics_.events)
            n += kind == "classic" ? e.kind == "level_complete" : e.name.rfind(kind + "LevelComplete ", 0) == 0;
        return n;
    }

    int sceneChanges() const { return sceneChanges_; }
    // How many frames were played in each scene.
    const std::map<std::string, long>& framesIn() const { return framesIn_; }
    int key(std::string_view name) const { return engine_->store().getInt(name); }
    const std::vector<std::string>& scriptErrors() const { return scriptErrors_; }
    const std::vector<std::string>& notices() const { return notices_; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float unit() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_); }

    // The object at `path` when it is there and showing.
    GameObject* showing(const std::string& path) const {
        Scene* scene = engine_->activeScene();
        GameObject* g = scene ? scene->findPath(path) : nullptr;
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    // Taps the button at `path` as a player would, when it is there to tap.
    bool tap(const std::string& path) {
        GameObject* g = showing(path);
        Button* b = g ? g->getComponent<Button>() : nullptr;
        return b && b->canPress() && b->press();
    }

    // A new scene: most visits have a goal, the rest are random play.
    void newVisit() {
        visitFrames_ = 0;
        guided_ = pick(0, 3) != 0;
        plan_.clear();
        planWait_ = 0;
        if (!guided_) return;
        const std::string scene = engine_->activeSceneName();
        if (scene == "MainMenu") {
            const Store& store = engine_->store();
            const bool canBuyParking =
                store.getInt(keys::kModeLockChk) != 1 && store.getInt(keys::kTotalSP) >= MainMenuScript::kModePrice;
            // A player who has the coins for the parking mode goes for it first.
            switch (canBuyParking && pick(0, 3) != 0 ? 3 : pick(0, 9)) {
                case 0:
                    plan_ = {"Canvas/MenuPanel/Video", "@onVideoComplete"};
                    break;
                case 1:
                    plan_ = {"Canvas/MenuPanel/Daily", "Canvas/DailyPanel/Info/SpinButton", "@wait",
                             "Canvas/ClamPanal/Card/OK", "Canvas/DailyPanel/Back"};
                    break;
                case 2:
                    plan_ = {"Canvas/MenuPanel/Walk"};
                    break;
                case 3:
                case 4:
                case 5:
                case 6:
                    // Parking: bought with the coins when it is still locked (or more coins first).
                    if (store.getInt(keys::kModeLockChk) != 1 && !canBuyParking) {
                        for (int video = 0; video < 6; ++video)
                            plan_.insert(plan_.end(), {"Canvas/MenuPanel/Video", "@onVideoComplete"});
                        break;
                    }
                    plan_ = {"Canvas/MenuPanel/Play",         "Canvas/CartSelectionPanel/SelectBtn",
                             "Canvas/ModeSelection/ModeLock", "Canvas/ModeQuestion/Card/Yes",
                             "Canvas/ModeSelection/Mode2",    "Canvas/LevelSelectionPanel2/Next"};
                    break;
                default:
                    plan_ = {"Canvas/MenuPanel/Play", "Canvas/CartSelectionPanel/SelectBtn",
                             "Canvas/ModeSelection/Mode1", "Canvas/LevelSelectionPanel/Next"};
            }
        } else if (scene == "zarn_santa") {
            // The classic scene is the menu and the levels at once: a level from its list.
            plan_ = {"MenuCanvas/MainPage/Play", "MenuCanvas/LevelPage/Card/Levels/Level" + std::to_string(pick(0, 2))};
        }
    }

    // The next step of the visit's plan, one every half second: a button to press (skipped when
    // it is not there to press), a host answer ("@message"), or a wait for the wheel ("@wait").
    bool followPlan() {
        if (plan_.empty()) return false;
        if (++planWait_ < 25) return true;
        planWait_ = 0;
        const std::string step = plan_.front();
        if (step == "@wait") {
            if (!showing("Canvas/ClamPanal") && ++planWaits_ < 30) return true;
            planWaits_ = 0;
        } else if (step[0] == '@') {
            host_.send(step.substr(1));
        } else {
            tap(step);
        }
        plan_.erase(plan_.begin());
        return true;
    }

    // A player with a goal answers the panels that stand in its way, one every half second: the
    // level's end (on to the next level, or back to the menu), a pause, the walking round left
    // for the menu after a while.
    bool answerPanels(const std::string& scene) {
        if (++reactWait_ < 25) return false;
        reactWait_ = 0;
        struct Reaction {
            const char* panel;
            std::vector<const char*> buttons;
        };
        static const Reaction kReactions[] = {
            {"Canvas/Complete_Panel", {"Canvas/Complete_Panel/Card/Next", "Canvas/Complete_Panel/Card/MainMenu"}},
            {"Canvas/OverPanel", {"Canvas/OverPanel/Card/Restart", "Canvas/OverPanel/Card/MainMenu"}},
            {"Canvas/PausePannel", {"Canvas/PausePannel/Card/Resume"}},
            {"GameplayCanvas/CompletePanel",
             {"GameplayCanvas/CompletePanel/Card/Next", "GameplayCanvas/CompletePanel/Card/Menu"}},
            {"GameplayCanvas/OverPanel",
             {"GameplayCanvas/OverPanel/Card/Restart", "GameplayCanvas/OverPanel/Card/Menu"}},
            {"GameplayCanvas/PausePanel", {"GameplayCanvas/PausePanel/Card/Resume"}},
        };
        for (const Reaction& r : kReactions) {
            if (!showing(r.panel)) continue;
            const auto& choice = r.buttons[static_cast<size_t>(pick(0, static_cast<int>(r.buttons.size()) - 1))];
            return tap(choice);
        }
        if (scene == "WalkingRound" && visitFrames_ > 2500) return tap("Canvas/Menu");
        return false;
    }

    // Points the cart at the next checkpoint, as a player who knows the way would drive.
    void driveWell() {
        VehicleController* cart = VehicleController::player.get();
        if (!cart) return;
        if (!pilot_) pilot_ = &cart->gameObject().addComponent<Autopilot>();
        if (LevelManager* level = LevelManager::Instance.get()) {
            if (level->OnlyOnce) AutoPlayer::steer(*pilot_, *level);
            return;
        }
        // The classic flow: its level's checkpoint chain, then the house.
        ButtonCode* classic = ButtonCode::Instance.get();
        if (!classic || !classic->gameObject().activeInHierarchy()) return;
        const int n = classic->position();
        GameObject* chainRoot = engine_->activeScene()->findPath("Checkpoints" + std::to_string(n));
        GameObject* house = engine_->activeScene()->findPath("Levels/Level" + std::to_string(n) + "/DeliveryPoint");
        if (!chainRoot || !house) return;
        const auto* chain = chainRoot->getComponent<PointCollection>();
        const glm::vec3 door = house->transform().position();
        if (GameObject* target = PointCollection::ArrowRotationTarget.get(); target && chain) {
            const int next = PointCollection::Index + 1;
            pilot_->stopAtEnd = true;
            pilot_->setRoute({target->transform().position(),
                              next < chain->Points.size() ? chain->Points[next]->transform().position() : door});
        } else {
            pilot_->stopAtEnd = false;
            pilot_->setRoute({door});
        }
    }

    // Santa on foot turns towards the glowing ring that is showing and walks when facing it.
    void walkToTheRing() {
        Scene* scene = engine_->activeScene();
        GameObject* santa = scene ? scene->findPath("Santa") : nullptr;
        if (!santa) return;
        for (int n = 1; n <= 10; ++n) {
            GameObject* stop = scene->findPath("Level" + std::to_string(n) + "/Stop");
            if (!stop || !stop->activeInHierarchy()) continue;
            const glm::vec3 to = stop->transform().position() - santa->transform().position();
            const float off = deltaAngle(santa->transform().localEulerAngles().y, glm::degrees(std::atan2(to.x, to.z)));
            InputControls& input = engine_->extension<InputControls>();
            input.setAxis("HControls", "Horizontal", std::clamp(off / 5.0f, -1.0f, 1.0f));
            input.setAxis("HControls", "Vertical", std::abs(off) < 30.0f ? 1.0f : 0.0f);
            return;
        }
    }

    // At most one of the player's or the host's actions a frame, most frames none.
    void act() {
        const std::string scene = engine_->activeSceneName();
        // A goal reached (or given up) in the same scene, or a long stretch of random play: a
        // new goal, as a player who has done one thing goes on to the next.
        ++visitFrames_;
        if ((guided_ && plan_.empty() && scene == "MainMenu" && visitFrames_ > 150) || visitFrames_ > 3000) newVisit();
        const bool driving = guided_ && (scene == "Scene_1" || scene == "zarn_santa");
        if (guided_ && (followPlan() || answerPanels(scene))) return;
        if (driving) driveWell();
        if (guided_ && scene == "WalkingRound") walkToTheRing();
        InputControls& input = engine_->extension<InputControls>();
        // A monkey with a goal does everything else twenty times less often.
        const int roll = pick(0, guided_ ? 19999 : 999);
        if (roll < 30) {
            std::vector<Button*> buttons;
            std::vector<EventTrigger*> pedals;
            if (Scene* scene = engine_->activeScene())
                for (const auto& root : scene->roots()) collect(*root, buttons, pedals);
            for (const auto& root : engine_->persistentScene().roots()) collect(*root, buttons, pedals);
            const auto answer = std::find_if(buttons.begin(), buttons.end(),
                                             [](Button* b) { return b->gameObject().name == "Answer"; });
            if (guided_ && answer != buttons.end()) {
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
        const int coins = store.getInt(keys::kTotalSP);
        const int bought = purchases(store, classic_);
        // The classic flow's skip costs coins and moves on to the next level.
        const bool skipped = classic_ && store.getInt(keys::kLevelIndex) != lastLevelIndex_;
        lastLevelIndex_ = store.getInt(keys::kLevelIndex);
        if (bought == lastPurchases_ && !skipped) {
            EXPECT_GE(coins, lastCoins_) << "coins went down with nothing bought, scene change " << sceneChanges_;
        }
        for (const std::string_view name : {keys::kLevels, keys::kLevels2}) {
            const std::string key(name);
            EXPECT_GE(store.getInt(key), lastLevels_[key]) << key << " went backwards, scene change " << sceneChanges_;
            lastLevels_[key] = store.getInt(key);
        }
        lastCoins_ = coins;
        lastPurchases_ = bought;
    }

    std::mt19937_64 rng_;
    bool classic_ = false;
    TempFolder dir_;
    std::filesystem::path file_ = saveFileIn(dir_.path(), classic_);
    ScriptedHost host_;
    RecordingSystem system_;
    RecordingAnalytics analytics_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<FrameDriver> driver_;
    std::vector<std::string> notices_;
    std::vector<std::string> scriptErrors_;
    int sceneChanges_ = 0;
    bool guided_ = false;
    std::vector<std::string> plan_;
    int planWait_ = 0, planWaits_ = 0, reactWait_ = 0;
    long visitFrames_ = 0;
    int lastLevelIndex_ = 0;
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
    std::map<std::string, long> frames;
    std::map<std::string, int> completed;
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic flow" : "main game");
        Monkey monkey(seed + (classic ? 1 : 0), classic);
        monkey.play(classic ? kClassicFrames : kFrames - kClassicFrames);
        std::cout << "monkey" << (classic ? " (classic)" : "") << ": " << monkey.sceneChanges()
                  << " scene changes; frames";
        for (const auto& [scene, n] : monkey.framesIn()) {
            std::cout << " " << scene << " " << n;
            frames[scene] += n;
        }
        for (const char* kind : {"Delivery", "Parking", "classic"}) completed[kind] += monkey.completed(kind);
        std::cout << "; coins " << monkey.key(keys::kTotalSP) << ", levels " << monkey.key(keys::kLevels) << std::endl;
        EXPECT_GT(monkey.sceneChanges(), classic ? 1 : 3) << "the monkey never got far";
        EXPECT_TRUE(monkey.scriptErrors().empty()) << monkey.scriptErrors().front();
        for (const std::string& notice : monkey.notices()) ADD_FAILURE() << "store: " << notice;
    }
    std::cout << "monkey: levels completed: delivery " << completed["Delivery"] << ", parking " << completed["Parking"]
              << ", classic " << completed["classic"] << std::endl;
    for (const char* kind : {"Delivery", "Parking", "classic"})
        EXPECT_GT(completed[kind], 0) << "no " << kind << " level completed";
    for (const char* scene : {"Scene_1", "WalkingRound", "zarn_santa (menu)", "zarn_santa (level)"})
        EXPECT_GT(frames[scene], 0) << scene;
    EXPECT_LT(frames["MainMenu"], (kFrames - kClassicFrames) / 2) << "the monkey stayed in the menu";
}

}  // namespace
}  // namespace jc::test
