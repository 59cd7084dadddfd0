// Every screen of the game in each build: the domestic build reads Chinese everywhere and the
// overseas build English everywhere, hidden panels included, through the real scene builders.
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "game/i18n/i18n.hpp"
#include "game/level/level_manager.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"
#include "support/languages.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// A parent is activated before its children, so a child is switched on under an active parent and
// anything waiting for its first showing can run.
void showAll(GameObject& g) {
    if (!g.activeSelf()) g.setActive(true);
    for (const auto& child : g.children()) showAll(*child);
}

// Objects that only one build shows (guoneishow, Chinese_show) are checked in that build only.
bool shownIn(const GameObject& g, bool domestic) {
    // This component decides alone: an object that has it is domestic, whatever Chinese_show says.
    if (g.getComponent<guoneishow>()) return domestic;
    // With chinese_show the left side is true, so the object counts only when domestic is true;
    // with another value it is false and matches only the overseas build.
    if (const Chinese_show* c = g.getComponent<Chinese_show>())
        return (c->chinaShow == showType::chinese_show) == domestic;
    return true;
}

// Appends a path and text for each label, depth first. The path is there to name the label in a
// failure message.
void collect(const GameObject& g, const std::string& path, bool domestic,
             std::vector<std::pair<std::string, std::string>>& out) {
    // Returning here drops the whole subtree, so labels below an object of the other build are not
    // checked either.
    if (!shownIn(g, domestic)) return;
    if (const Text* t = g.getComponent<Text>()) out.emplace_back(path, t->text);
    for (const auto& child : g.children()) collect(*child, path + "/" + child->name, domestic, out);
}

// The parameter is the build: true for domestic, false for overseas.
class TranslatedScenes : public ::testing::TestWithParam<bool> {
protected:
    // The host, the system, the settings and the save keys all have to be in place before the
    // start-up scene loads and runs its first frame.
    void SetUp() override {
        host.ggType = 1;
        HostApp::setCurrent(&host);
        AndroidSystem::setCurrent(&system);
        GameSettings settings;
        // The overseas build is simply the default Locale_area left alone.
        if (domestic()) settings.bridge.Locale_area = gnhw::CN;
        settings.bridge.demo = true;
        registerGameScenes(engine, settings);
        // Chooses mode 1, level 1 for the tests that load the level scene.
        engine.store().setInt(keys::kMode, 1);
        engine.store().setInt(keys::kLevelIndex, 1);
        driver.load(scenes::kStartup);
        driver.step();
    }
    // The host and system are members of this fixture, so the global pointers must not outlive it.
    void TearDown() override {
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
    }
    bool domestic() const { return GetParam(); }

    // Every label of the scene now loaded and of the bridge, with every panel opened.
    std::vector<std::pair<std::string, std::string>> labels() {
        std::vector<std::pair<std::string, std::string>> out;
        // Objects kept across scenes are roots of the persistent scene, not of the active one, so
        // both are walked.
        for (Scene* s : {engine.activeScene(), &engine.persistentScene()})
            for (const auto& root : s->roots()) {
                // Opening comes before collecting, so a text that changes when its panel is first
                // shown is read in its final form.
                showAll(*root);
                collect(*root, root->name, domestic(), out);
            }
        return out;
    }
    void expectOneLanguage(const std::string& scene) {
        // SetUp has already loaded the start-up scene; any other scene is loaded here and given
        // two frames.
        if (scene != scenes::kStartup) {
            engine.loadScene(scene);
            driver.step(2);
        }
        // Stops the test if another scene is active, since its labels would be judged under the
        // wrong name.
        ASSERT_EQ(engine.activeSceneName(), scene);
        const auto all = labels();
        // Without a minimum number of labels, an empty scene would pass the loop below unnoticed.
        EXPECT_GT(all.size(), 3u);
        for (const auto& [path, text] : all) {
            if (domestic())
                EXPECT_FALSE(hasLatin(text)) << scene << ": " << path << " reads \"" << text << "\"";
            else
                EXPECT_FALSE(hasCjk(text)) << scene << ": " << path << " reads \"" << text << "\"";
        }
    }

    ScriptedHost host;
    RecordingSystem system;
    Engine engine;
    FrameDriver driver{engine, 0.02f};
};

TEST_P(TranslatedScenes, TheStartUpScreenReadsInOneLanguage) { expectOneLanguage(scenes::kStartup); }
TEST_P(TranslatedScenes, TheMenuReadsInOneLanguage) { expectOneLanguage(scenes::kMainMenu); }
TEST_P(TranslatedScenes, TheLevelsPanelsReadInOneLanguage) { expectOneLanguage(scenes::kLevel); }
TEST_P(TranslatedScenes, SantasWalkingRoundReadsInOneLanguage) { expectOneLanguage(scenes::kWalkingRound); }
TEST_P(TranslatedScenes, TheClassicFlowReadsInOneLanguage) { expectOneLanguage(scenes::kClassic); }

TEST_P(TranslatedScenes, TheCallerLineIsInTheBuildsLanguage) {
    engine.loadScene(scenes::kLevel);
    driver.step(2);
    // Only the ending is compared, because the line opens with the caller. Overseas the whole
    // line, caller included, must also be free of Chinese.
    const std::string line = LevelManager::Instance->CallingKid->text;
    if (domestic()) {
        EXPECT_TRUE(line.ends_with(" 正在打电话给你")) << line;
    } else {
        EXPECT_TRUE(line.ends_with(" is calling you")) << line;
        EXPECT_FALSE(hasCjk(line)) << line;
    }
}

// The generator names each run after its build, so a failure reads "domestic" or "overseas"
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Builds, TranslatedScenes, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "domestic" : "overseas"; });

TEST(GameTexts, EveryTextIsListedOnceWithBothLanguages) {
    for (const GameText& t : GameTexts::all()) {
        EXPECT_FALSE(hasCjk(std::string(t.english))) << t.english;
        EXPECT_TRUE(hasCjk(std::string(t.chinese))) << t.english;
        // find gives one entry for an English text, so two entries with different Chinese cannot
        // both match it.
        EXPECT_EQ(GameTexts::find(t.english)->chinese, t.chinese) << t.english << " is listed twice";
    }
}

}  // namespace
}  // namespace jc::test
