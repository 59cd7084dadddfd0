// The settings page in the real menu and level scenes, from their builders: reached through the
// menu's and the pause panel's SETTINGS buttons, its rows step the player's settings and show
// them, Back (and the back key) return where the page was opened, and the level follows what
// was changed there at once.
#include "game/menu/settings_page.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/back_key.hpp"
#include "game/level/ghost_switch.hpp"
#include "game/level/handed_layout.hpp"
#include "game/state/player_settings.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/zarn_car_camera.hpp"
#include "support/level_fixture.hpp"
#include "support/menu_fixture.hpp"

namespace jc::test {
namespace {

constexpr const char* kPage = "Canvas/SettingsPanel";
constexpr const char* kCard = "Canvas/SettingsPanel/Card/";

// A text as the build shows it (the fixtures play the domestic build).
std::string tr(std::string_view english) { return std::string(GameTexts::shown(english)); }
std::string keyList(std::initializer_list<std::string_view> names) {
    std::string out;
    for (std::string_view n : names) out += (out.empty() ? "" : " / ") + tr(n);
    return out;
}

std::string value(GameObject& row) {
    for (const auto& child : row.children())
        if (child->name == "Value") return child->getComponent<Text>()->text;
    return "(no value)";
}

class SettingsPageInTheMenu : public MenuFixture {
protected:
    std::string shownValue(const std::string& row) { return value(object(std::string(kCard) + row)); }
    PlayerSettings& settings() { return PlayerSettings::of(*engine); }
};

TEST_F(SettingsPageInTheMenu, OpensFromTheMenuStepsEachRowAndGoesBack) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Settings"));
    run(0.1);
    EXPECT_TRUE(shown(kPage));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    EXPECT_EQ(shownValue("Music"), "100 %");
    EXPECT_EQ(shownValue("Camera"), tr("DEFAULT"));
    EXPECT_EQ(shownValue("Drive"), keyList({"UP", "W"}));
    EXPECT_EQ(shownValue("Brake"), keyList({"DOWN", "S", "SPACE"}));

    // Each row's button, and what the row says afterwards.
    struct Row {
        const char* button;
        const char* row;
        const char* shows;
        Setting setting;
        int value;
    };
    const Row rows[] = {
        {"MusicDown", "Music", "90 %", Setting::MusicVolume, 90},
        {"EffectsDown", "Effects", "90 %", Setting::EffectsVolume, 90},
        {"SteeringUp", "Steering", "110 %", Setting::Steering, 110},
        {"LeftHanded", "LeftHanded", "ON", Setting::LeftHanded, 1},
        {"AutoAccelerate", "AutoAccelerate", "ON", Setting::AutoAccelerate, 1},
        {"Camera", "Camera", "FAR", Setting::CameraDistance, 2},
        {"InterfaceSize", "InterfaceSize", "LARGE", Setting::InterfaceSize, 2},
        {"Ghosts", "Ghosts", "OFF", Setting::Ghosts, 0},
        {"Quality", "Quality", "HIGH", Setting::Quality, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        ASSERT_TRUE(press(std::string(kCard) + r.button));
        run(0.04);
        EXPECT_EQ(shownValue(r.row), tr(r.shows));
        EXPECT_EQ(settings().get(r.setting), r.value);
    }

    EXPECT_FALSE(engine->extension<GhostSwitch>().on) << "the ghosts' switch follows the page";

    // A key row waits for a key; the page says so, and what came of it.
    ASSERT_TRUE(press(std::string(kCard) + "Drive"));
    run(0.04);
    EXPECT_EQ(shownValue("Drive"), tr("PRESS A KEY"));
    EXPECT_EQ(text(std::string(kCard) + "Note"), GameTexts::shown("Press the key for {}. Esc cancels.", tr("DRIVE")));
    settings().offerKey(16);  // M, the map's key
    run(0.04);
    EXPECT_EQ(shownValue("Drive"), keyList({"UP", "W"}));
    EXPECT_EQ(text(std::string(kCard) + "Note"), "M " + GameTexts::shown("is already used for {}", tr("MAP")));
    ASSERT_TRUE(press(std::string(kCard) + "Drive"));
    settings().offerKey(12);  // I
    run(0.04);
    EXPECT_EQ(shownValue("Drive"), "I");
    ASSERT_TRUE(press(std::string(kCard) + "ResetKeys"));
    run(0.04);
    EXPECT_EQ(shownValue("Drive"), keyList({"UP", "W"}));
    EXPECT_EQ(text(std::string(kCard) + "Note"), tr("Keys back to their defaults"));

    // Back, and a binding left waiting is given up.
    ASSERT_TRUE(press(std::string(kCard) + "Drive"));
    ASSERT_TRUE(press(std::string(kCard) + "Back"));
    run(0.04);
    EXPECT_FALSE(shown(kPage));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_FALSE(settings().waitingForKey());
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(SettingsPageInTheMenu, TheBackKeyClosesThePageOntoTheMenu) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Settings"));
    run(0.1);
    EXPECT_TRUE(pressBackKey());
    run(0.04);
    EXPECT_FALSE(shown(kPage));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_FALSE(shown("Canvas/ExitPanel")) << "the exit question waits for the next Back";
}

class SettingsPageInALevel : public LevelFixture {
protected:
    void pausedInLevelOne() {
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
        runUntilSinceLoad(6.1);
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
        run(1);
        ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
        run(0.1);
        ASSERT_TRUE(press("Canvas/PausePannel/Card/Settings"));
        run(0.1);
    }
    glm::vec2 anchor(const std::string& control) {
        return object("Canvas/GamePlayPanel/" + control).getComponent<RectTransform>()->anchorMin;
    }
    glm::vec2 position(const std::string& control) {
        return object("Canvas/GamePlayPanel/" + control).getComponent<RectTransform>()->anchoredPosition;
    }
};

// Opened from the pause panel, the page's Back and the back key lead back to it, not into the
// drive; the level stays paused meanwhile.
TEST_F(SettingsPageInALevel, OpensFromThePausePanelAndReturnsToIt) {
    pausedInLevelOne();
    EXPECT_TRUE(shown(kPage));
    EXPECT_FALSE(shown("Canvas/PausePannel"));
    EXPECT_FALSE(level().OnlyOnce);
    EXPECT_TRUE(pressBackKey());
    run(0.04);
    EXPECT_FALSE(shown(kPage));
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_FALSE(level().OnlyOnce) << "still paused";
    EXPECT_TRUE(cartFrozen());
    EXPECT_EQ(scriptErrors(), 0);
}

// Changed from the pause panel, the left-handed layout and the camera distance take effect in
// the level at once: pedals to the left with "<" still left of ">", the chase camera further out.
TEST_F(SettingsPageInALevel, TheLayoutAndTheCameraFollowTheSettingsAtOnce) {
    pausedInLevelOne();
    const glm::vec2 raceBefore = anchor("Race");
    EXPECT_EQ(raceBefore.x, 1.0f);
    auto* camera = engine->findWithTag("MainCamera")->getComponent<ZarnCarCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->distance, 16.0f);

    ASSERT_TRUE(press(std::string(kCard) + "LeftHanded"));
    ASSERT_TRUE(press(std::string(kCard) + "Camera"));
    run(0.1);
    EXPECT_EQ(anchor("Race").x, 0.0f);
    EXPECT_EQ(anchor("Brake").x, 0.0f);
    EXPECT_EQ(anchor("Left").x, 1.0f);
    EXPECT_LT(position("Left").x, position("Right").x) << "< stays to the left of >";
    EXPECT_EQ(object("Canvas/CameraPannel").getComponent<RectTransform>()->anchorMin.x, 1.0f)
        << "the map above the steering";
    EXPECT_GT(camera->distance, 16.0f);

    ASSERT_TRUE(press(std::string(kCard) + "LeftHanded"));
    run(0.1);
    EXPECT_EQ(anchor("Race"), raceBefore);
    EXPECT_EQ(position("Left").x, 60.0f);
}

}  // namespace
}  // namespace jc::test
