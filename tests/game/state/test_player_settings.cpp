#include "game/state/player_settings.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/graphics_quality.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/save_format.hpp"
#include "game/state/key_names.hpp"
#include "platform/input/input_controls.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace jc::test {
namespace {

namespace fs = std::filesystem;

constexpr int kUp = 82, kW = 26, kI = 12, kSpace = 44, kEsc = 41, kY = 28;  // USB usage codes

struct SettingsFile : ::testing::Test {
    TempFolder dir;
    fs::path file = settingsFileIn(dir.path());
    std::vector<std::string> log;

    PlayerSettings opened(bool writable = true) {
        PlayerSettings s;
        s.open(file, writable, [this](const std::string& line) { log.push_back(line); });
        return s;
    }
};

// What the player changes is in the file at once, and a game started afresh on the folder has it.
TEST_F(SettingsFile, EveryChangeIsWrittenAtOnceAndReadBackByTheNextGame) {
    {
        PlayerSettings s = opened();
        EXPECT_FALSE(fs::exists(file)) << "nothing is written before the player changes something";
        s.stepDown(Setting::MusicVolume);
        s.set(Setting::EffectsVolume, 30);
        s.stepUp(Setting::Steering);
        s.stepUp(Setting::LeftHanded);
        s.stepUp(Setting::AutoAccelerate);
        s.stepUp(Setting::CameraDistance);
        s.stepDown(Setting::InterfaceSize);
        s.stepUp(Setting::Ghosts);
        s.stepUp(Setting::Quality);
        s.startBinding(DriveAction::Drive);
        EXPECT_TRUE(s.offerKey(kI));
        EXPECT_TRUE(fs::exists(file));
    }
    PlayerSettings again = opened();
    EXPECT_TRUE(log.empty());
    const std::pair<Setting, int> expected[] = {
        {Setting::MusicVolume, 90},  {Setting::EffectsVolume, 30}, {Setting::Steering, 110},
        {Setting::LeftHanded, 1},    {Setting::AutoAccelerate, 1}, {Setting::CameraDistance, 2},
        {Setting::InterfaceSize, 0}, {Setting::Ghosts, 0},         {Setting::Quality, 1},
    };
    for (const auto& [setting, value] : expected) EXPECT_EQ(again.get(setting), value) << rangeOf(setting).key;
    EXPECT_EQ(again.keys(DriveAction::Drive), (PlayerSettings::Keys{kI, 0, 0}));
    EXPECT_EQ(again.keys(DriveAction::Brake), PlayerSettings::defaultKeys(DriveAction::Brake));
}

// Values keep to their range and step; switches and three-way choices go round, volumes stop.
TEST_F(SettingsFile, StepsKeepToTheRangeAndChoicesGoRound) {
    PlayerSettings s = opened();
    EXPECT_FALSE(s.set(Setting::MusicVolume, 100)) << "unchanged";
    s.stepUp(Setting::MusicVolume);
    EXPECT_EQ(s.get(Setting::MusicVolume), 100);
    s.set(Setting::MusicVolume, 57);
    EXPECT_EQ(s.get(Setting::MusicVolume), 50);
    s.set(Setting::Steering, 10);
    EXPECT_EQ(s.get(Setting::Steering), 50);
    s.stepDown(Setting::Steering);
    EXPECT_EQ(s.get(Setting::Steering), 50);
    s.stepUp(Setting::CameraDistance);
    s.stepUp(Setting::CameraDistance);
    EXPECT_EQ(s.get(Setting::CameraDistance), 0) << "far, then round to near";
    s.stepDown(Setting::Ghosts);
    s.stepDown(Setting::Ghosts);
    EXPECT_EQ(s.get(Setting::Ghosts), 1);
}

// A settings file with its checksum right, holding exactly these values.
std::string sealed(const save_format::Values& values) {
    return save_format::encode(values, "jinglecart-settings 1", "a settings file made by the test");
}

// A file that is not a good settings file gives the defaults and a log line, and stays as it
// is (it may be the player's to mend) until the player changes a setting.
TEST_F(SettingsFile, ABadFileGivesTheDefaultsAndIsKeptUntilASettingChanges) {
    PlayerSettings quiet;
    quiet.set(Setting::MusicVolume, 40);
    std::string edited = quiet.encode();
    edited.replace(edited.find("musicVolume=40"), 14, "musicVolume=50");
    const std::string good = quiet.encode();
    struct Case {
        std::string name, bytes, reason;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"a save file", "jinglecart-save 1\nTotalSP=5\n", "not a Jingle Cart settings file"},
        {"edited by hand", edited, "checksum"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"a foreign key", sealed({{"musicVolume", 40}, {"stearing", 100}}), "no setting of this game"},
        {"out of range", sealed({{"steering", 900}}), "outside 50 to 150"},
        {"no key there", sealed({{"key.drive.1", 4000}}), "names no key"},
        {"a key bound twice", sealed({{"key.drive.1", kW}, {"key.map.1", kW}}), "bound twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        PlayerSettings s = opened();
        EXPECT_EQ(s.get(Setting::MusicVolume), 100) << "the defaults";
        EXPECT_EQ(s.keys(DriveAction::Drive), PlayerSettings::defaultKeys(DriveAction::Drive));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
        EXPECT_EQ(readBytes(file), c.bytes) << "the file is kept";
        s.stepDown(Setting::EffectsVolume);
        EXPECT_EQ(opened().get(Setting::EffectsVolume), 90) << "a change writes a good file over it";
    }
}

// A game that does not hold the data folder (a second one on it) reads the settings and never
// writes them; a link planted at the file's name is replaced, never written through.
TEST_F(SettingsFile, NeverWrittenByASecondGameNorThroughALink) {
    PlayerSettings reader = opened(false);
    reader.set(Setting::MusicVolume, 10);
    EXPECT_FALSE(fs::exists(file));

    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "someone else's file";
    fs::create_symlink(victim, file);
    log.clear();
    PlayerSettings s = opened();
    EXPECT_EQ(log.size(), 1u) << "a link to another file is not a settings file";
    s.set(Setting::MusicVolume, 10);
    EXPECT_EQ(readBytes(victim), "someone else's file");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(opened().get(Setting::MusicVolume), 10);
}

// Remapping: the next key pressed becomes the action's only key; one another action has is
// refused and named; Esc gives up; the defaults come back on reset.
TEST_F(SettingsFile, KeysAreRemappedByPressingThemAndConflictsAreRefused) {
    PlayerSettings s = opened();
    DriveAction action{};
    ASSERT_TRUE(s.actionOf(kSpace, action));
    EXPECT_EQ(action, DriveAction::Brake);

    s.startBinding(DriveAction::Drive);
    EXPECT_TRUE(s.waitingForKey());
    EXPECT_TRUE(s.offerKey(kY));
    EXPECT_FALSE(s.waitingForKey());
    EXPECT_EQ(s.note().kind, PlayerSettings::KeyNote::Kind::Refused);
    EXPECT_EQ(s.note().action, DriveAction::Answer);
    EXPECT_EQ(s.keys(DriveAction::Drive), PlayerSettings::defaultKeys(DriveAction::Drive));
    EXPECT_FALSE(fs::exists(file)) << "a refused key changes nothing";

    s.startBinding(DriveAction::Drive);
    EXPECT_TRUE(s.offerKey(kEsc));
    EXPECT_FALSE(s.waitingForKey());
    EXPECT_EQ(s.keys(DriveAction::Drive), PlayerSettings::defaultKeys(DriveAction::Drive)) << "Esc gives up";

    s.startBinding(DriveAction::Drive);
    EXPECT_TRUE(s.offerKey(kW)) << "a key the action has already";
    EXPECT_EQ(s.keys(DriveAction::Drive), (PlayerSettings::Keys{kW, 0, 0}));
    EXPECT_FALSE(s.actionOf(kUp, action)) << "Up is free now";
    EXPECT_FALSE(s.offerKey(kUp)) << "no binding is waiting";

    s.resetKeys();
    EXPECT_EQ(s.note().kind, PlayerSettings::KeyNote::Kind::Reset);
    EXPECT_EQ(opened().keys(DriveAction::Drive), PlayerSettings::defaultKeys(DriveAction::Drive));
}

TEST(KeyNames, NamesTheKeysAPlayerBinds) {
    const std::pair<int, std::string> names[] = {
        {4, "A"},   {29, "Z"},        {30, "1"},           {39, "0"}, {44, "SPACE"},   {82, "UP"},
        {58, "F1"}, {94, "KEYPAD 6"}, {225, "LEFT SHIFT"}, {0, ""},   {300, "KEY 300"}};
    for (const auto& [key, name] : names) EXPECT_EQ(keyName(key), name) << key;
}

// The settings reach the engine: the volumes its audio plays at, the steering and the assist
// its controls give the cart.
TEST(PlayerSettingsInTheEngine, VolumesSteeringAndTheAssistReachTheEngine) {
    Engine engine;
    PlayerSettings& s = PlayerSettings::of(engine);
    s.set(Setting::MusicVolume, 30);
    s.set(Setting::EffectsVolume, 60);
    s.set(Setting::Steering, 50);
    EXPECT_FLOAT_EQ(engine.audio().musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(engine.audio().effectsVolume, 0.6f);
    InputControls& controls = engine.extension<InputControls>();
    controls.hold(Pedal::Left, InputSource::Keyboard);
    EXPECT_FLOAT_EQ(controls.driving().steer, -0.5f);
    controls.setSteering(0.8f, InputSource::Touch);  // a tilt the other way
    EXPECT_FLOAT_EQ(controls.driving().steer, -0.1f);
    s.set(Setting::Steering, 150);
    EXPECT_FLOAT_EQ(controls.driving().steer, -0.3f);
    controls.releaseAll(InputSource::Touch);
    EXPECT_FLOAT_EQ(controls.driving().steer, -1.0f) << "a full lock stays a full lock";

    EXPECT_EQ(controls.driving().throttle, 0.0f);
    s.set(Setting::AutoAccelerate, 1);
    EXPECT_EQ(controls.driving().throttle, 1.0f) << "the assist drives on";
    controls.hold(Pedal::Brake, InputSource::Touch);
    EXPECT_EQ(controls.driving().throttle, 0.0f) << "braking stops it";
    EXPECT_EQ(controls.driving().brake, 1.0f);

    // Shadows and snow: the page's automatic, high and low are the graphics quality's choices.
    EXPECT_EQ(graphicsQuality(engine).choice(), QualityChoice::Auto);
    s.set(Setting::Quality, 2);
    EXPECT_EQ(graphicsQuality(engine).quality(), GraphicsQuality::Low);
    s.set(Setting::Quality, 1);
    EXPECT_EQ(graphicsQuality(engine).choice(), QualityChoice::High);
}

}  // namespace
}  // namespace jc::test
