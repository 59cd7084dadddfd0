// Every key the game reads, holding the extremes an edited or damaged save can hold, in both
// flows: each case is a fresh run of the app on a real save file in a temporary folder, played
// through the scenes that read the key. The scenes load and play on; the sanitized build aborts
// on any overflow or out-of-range arithmetic, so there these cases are the check that every
// stored value is range-checked before it is used. The daily wheel's days come out in range.
#include "engine/store/data_dir.hpp"
#include "game/classic/main_menu_code.hpp"
#include "game/menu/collion_enter.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "support/game_boot.hpp"
#include "support/key_values.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace jc::test {
namespace {

constexpr int kExtremes[] = {INT_MIN, INT_MAX, -1, 0, 1'000'000'000};

std::vector<std::string> keyList(std::initializer_list<std::string_view> names) { return {names.begin(), names.end()}; }

// The keys of the main flow (menu and level scene), and those of the classic flow.
std::vector<std::string> mainKeys() {
    std::vector<std::string> keys = keyList(
        {keys::kMode,           keys::kLevelIndex,  keys::kLevelIndex2, keys::kLevels,        keys::kLevels2,
         keys::kTotalSP,        keys::kLevelReward, keys::kTimeReward,  keys::kCartNo,        keys::kModeLockChk,
         keys::kUnlockPanel,    keys::kCurrentDay,  keys::kCurrentDate, keys::kSpinDay,       keys::kSpinDate,
         keys::kSpinUsedDate,   keys::kTimeToSpin,  keys::kType,        keys::kGameCentreDay, keys::kGameCentreDate,
         keys::kFirstLevelHints});
    for (int n = 1; n <= 6; ++n) keys.push_back(keys::cartOwned(n));
    return keys;
}

std::vector<std::string> classicKeys() {
    std::vector<std::string> keys =
        keyList({keys::kLevelIndex, keys::kLevels, keys::kCartSelect, keys::kMusic, keys::kRateUs, keys::kTotalSP,
                 keys::kType, keys::kLevelReward, keys::kTimeReward});
    for (int n = 0; n <= 6; ++n) {
        keys.push_back(keys::classicCartOwned(n));
        keys.push_back(keys::cartOwned(n));
        keys.push_back(std::to_string(n));
    }
    return keys;
}

class StoredExtremes : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.04f;

    // One run of the app per key and value: a fresh save holding the key (over `base`), then `play`.
    void eachCase(const std::vector<std::string>& keys, bool classic, const KeyValues& base,
                  const std::function<void(GameRun&)>& play) {
        for (const std::string& key : keys) {
            for (int value : kExtremes) {
                SCOPED_TRACE(key + "=" + std::to_string(value));
                TempFolder dir;
                GameRun game;
                EngineOptions options;
                options.seed = 3;
                options.store = Store::open(saveFileIn(dir.path(), classic), [](const std::string&) {});
                auto clock = std::make_unique<ManualClock>();
                clock->value = kToday;
                options.clock = std::move(clock);
                GameSettings settings = domesticSettings();
                settings.classic = classic;
                game.start(std::move(options), kFrame, settings);
                for (const auto& [k, v] : base) game.engine->store().setInt(k, v);
                game.engine->store().setInt(key, value);
                play(game);
                game.stop();
            }
        }
    }

    static constexpr LocalTime kToday{2026, 12, 10, 12, 0, 0, 0};
};

bool inRange(int date) { return date >= 0 && date <= CollionEnter::kLastDate; }

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
        if (key == k) return true;
    return false;
}

// The menu with its daily wheel (spun when it offers a spin, for the wheel's keys), the garage,
// the level lists and (for the progress keys) the level that NEXT LEVEL opens.
TEST_F(StoredExtremes, TheMainMenuPlaysOn) {
    for (const std::string& key : mainKeys()) {
        const bool wheel = isOneOf(key, {keys::kCurrentDay, keys::kCurrentDate, keys::kSpinDay, keys::kSpinDate,
                                         keys::kSpinUsedDate, keys::kTimeToSpin, keys::kTotalSP});
        const bool progress = isOneOf(key, {keys::kMode, keys::kLevelIndex, keys::kLevelIndex2, keys::kLevels,
                                            keys::kLevels2, keys::kCartNo, keys::kUnlockPanel});
        eachCase({key}, false, {}, [&](GameRun& game) {
            FrameDriver& d = *game.driver;
            d.load(scenes::kMainMenu);
            d.step();
            ASSERT_NE(MainMenuScript::Instance, nullptr);
            const Store& store = game.engine->store();
            const int today = CollionEnter::dayNumber(kToday);
            EXPECT_EQ(store.getInt(keys::kCurrentDate), today);
            EXPECT_TRUE(inRange(store.getInt(keys::kSpinDate)));
            EXPECT_LT(store.getInt(keys::kSpinDate), today);
            EXPECT_TRUE(inRange(store.getInt(keys::kSpinUsedDate)));
            if (wheel) {
                const std::string info = "Canvas/DailyPanel/Info/";
                d.press("Canvas/MenuPanel/Daily");
                if (d.press(info + "SpinButton")) d.runUntil([&] { return d.isActive("Canvas/ClamPanal"); }, 15.0);
                d.press("Canvas/ClamPanal/Card/OK");
                d.press("Canvas/DailyPanel/Back");
            }
            d.press("Canvas/MenuPanel/Play");
            d.press("Canvas/CartSelectionPanel/SelectBtn");
            d.press("Canvas/ModeSelection/Mode1");
            // Level 1 stays open whatever the progress keys hold.
            EXPECT_TRUE(d.isActive("Canvas/LevelSelectionPanel"));
            EXPECT_TRUE(d.component<Button>("Canvas/LevelSelectionPanel/Levels/Level1").interactable);
            if (!progress) return;
            d.press("Canvas/LevelSelectionPanel/Next");
            d.runFor(2.5);
            EXPECT_EQ(game.engine->activeSceneName(), scenes::kLevel);
        });
    }
}

// The level scene loaded with each key as it stands: its start, the call, the drive's first
// second; the keys of the other mode in a mode 2 level.
TEST_F(StoredExtremes, TheLevelPlaysOn) {
    const auto play = [](GameRun& game) {
        FrameDriver& d = *game.driver;
        d.load(scenes::kLevel);
        d.step();
        d.runFor(6.2);
        d.press("Canvas/CallPanel/Card/Answer");
        d.runFor(1.0);
    };
    eachCase(keyList({keys::kMode, keys::kLevelIndex, keys::kLevels, keys::kTotalSP, keys::kLevelReward,
                      keys::kTimeReward, keys::kCartNo, keys::kFirstLevelHints, keys::kType}),
             false, {{keys::kMode, 1}, {keys::kLevelIndex, 3}}, play);
    eachCase(keyList({keys::kLevelIndex2, keys::kLevels2}), false, {{keys::kMode, 2}, {keys::kLevelIndex2, 3}}, play);
}

// The classic scene: its menu, the garage's displays, a level started from the list.
TEST_F(StoredExtremes, TheClassicFlowPlaysOn) {
    eachCase(classicKeys(), true, {}, [](GameRun& game) {
        FrameDriver& d = *game.driver;
        d.load(scenes::kClassic);
        d.step();
        ASSERT_NE(MainMenuCode::instance, nullptr);
        d.runFor(0.2);
        d.press("MenuCanvas/MainPage/Play");
        d.press("MenuCanvas/LevelPage/Card/Levels/Level0");
        d.runFor(3.5);
        EXPECT_TRUE(d.isActive("GameplayCanvas"));
        d.runFor(7.0);
        d.press("GameplayCanvas/CallPanel/Card/Answer");
        d.runFor(1.0);
    });
}

}  // namespace
}  // namespace jc::test
