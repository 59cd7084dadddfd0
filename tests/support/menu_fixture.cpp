/*
 * Plays the menu scene on a clock the test controls. SetUp fixes the date before the run starts,
 * openMenu writes the keys and loads the scene, and toDeliveryLevels taps on from the main panel.
 */
#include "support/menu_fixture.hpp"

#include "game/state/scene_names.hpp"
#include "scenes/scenes.hpp"

namespace jc::test {

void MenuFixture::SetUp() {
    EngineOptions options;
    options.seed = 7;
    options.store = Store::open(dir / "save.txt", [](const std::string&) {});
    auto manual = std::make_unique<ManualClock>();
    // The options take ownership of the clock, so this plain pointer is kept for setDate and must
    // not be used after stop.
    clock = manual.get();
    options.clock = std::move(manual);
    setDate(2026, 12, 10);
    start(std::move(options), kFrame, domesticSettings());
}

void MenuFixture::TearDown() { stop(); }

void MenuFixture::setDate(int year, int month, int day, int hour, int minute, int second) {
    clock->value = LocalTime{year, month, day, hour, minute, second, 0};
}

void MenuFixture::openMenu(const KeyValues& keys) {
    for (const auto& [k, v] : keys) setKey(k, v);
    driver->load(scenes::kMainMenu);
    driver->step();
}

void MenuFixture::toDeliveryLevels() {
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Mode1"));
    ASSERT_TRUE(shown("Canvas/LevelSelectionPanel"));
}

}  // namespace jc::test
