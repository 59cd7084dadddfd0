/*
 * Exercises the language manager from its creation to the labels, images and buttons it rewrites.
 * Two settings steer it: the bridge decides the language shown, and isChinese tells which language
 * the scene was written in. When they differ, changeText() or changeTextPart() walks the objects
 * and looks texts up in the table, first match first. Sprites are matched by name against those
 * loaded from the Chinese folders when the manager starts. The manager is a single static
 * instance, so the tests reach it through the class and not through the scene.
 */
#include "i18n_fixture.hpp"

namespace jc::test {
namespace {

class LanguageManagerTest : public I18nFixture {};

TEST_F(LanguageManagerTest, CreationAsksTheHostOnceAndTheBridgeDecidesTheLanguage) {
    // Answers outside 0 to 2 are kept as they are; the display language follows the bridge.
    for (int answer : {0, 1, 2, 7, -1}) {
        for (bool domestic : {true, false}) {
            SCOPED_TRACE("answer " + std::to_string(answer) + (domestic ? " domestic" : " overseas"));
            // Each round needs a manager of its own creation, so it gets a new engine and leaves
            // the fixture's unused.
            Engine fresh;
            FrameDriver d{fresh, 0.02f};
            // Drops the calls recorded in the previous round, so the count below covers this round
            // only.
            host.clear();
            host.languageType = answer;
            fresh.registerScene("Startup", [domestic](Scene& s) {
                s.create("LanguageManager").addComponent<LanguageManager>();
                BridgeSettings b;
                if (domestic) b.Locale_area = gnhw::CN;
                buildADManager(s, b);
            });
            // Loading without a step creates the manager but runs no frame, which leaves the
            // host's raw answer still visible below.
            d.load("Startup");
            LanguageManager& m = *LanguageManager::_instance;
            EXPECT_EQ(m.languagType, answer);  // stored at creation, until the first query
            d.step(3);
            EXPECT_EQ(host.count("getLanguageType"), 1);
            EXPECT_EQ(LanguageManager::getLanguageType(), domestic ? 1 : 2);
            // The field and the query use different numbers: overseas the query returns 2 while
            // the field holds 0, and domestic both are 1. The field is read after the query, which
            // replaces the host's answer.
            EXPECT_EQ(m.languagType, domestic ? 1 : 0);
            EXPECT_EQ(fresh.log().count("script error"), 0);
        }
    }
}

TEST_F(LanguageManagerTest, AHostThatCannotAnswerLeavesTheDefaultAndTheManagerGoesOn) {
    host.unknown.insert("getLanguageType");
    addSprite("chinese/UI 2.0/2.0/title");
    start(true);
    EXPECT_EQ(manager().languagType, 1);
    // The loaded sprite shows that the manager's start-up went on past the failed host call.
    EXPECT_EQ(manager().spriteArr.size(), 1u);
    EXPECT_EQ(engine.log().count("script error"), 0);
}

TEST_F(LanguageManagerTest, OneManagerForTheRunKeptAcrossScenes) {
    start(true);
    LanguageManager* first = &manager();
    open([](Scene& s) { s.create("Second").addComponent<LanguageManager>(); });
    EXPECT_EQ(&manager(), first);
    // The second manager's object is gone from the new scene, and the call count below shows it
    // never asked the host.
    EXPECT_EQ(driver.tryObject("Second"), nullptr);
    EXPECT_EQ(host.count("getLanguageType"), 1);
}

TEST_F(LanguageManagerTest, SpriteFoldersLoadInOrderTheFirstNameWinsAndOnlyTheLastFolderServesImages) {
    addSprite("chinese/Textures/play");
    addSprite("chinese/UI 2.0/play");
    addSprite("chinese/Textures/LevelIcon/lock");
    addSprite("chinese/UI 2.0/2.0/title");
    addSprite("chinese/UI 2.0/2.0/lock");
    addSprite("english/title");
    start(true);
    // Six sprites give three names: play, lock and title. The repeats of play and lock are
    // dropped, and the one under english/ is not loaded.
    EXPECT_EQ(manager().ht.size(), 3u);
    EXPECT_EQ(manager().ht.at("play").path, "chinese/Textures/play");
    EXPECT_EQ(manager().ht.at("lock").path, "chinese/Textures/LevelIcon/lock");
    // Holds just the lock and title of the last folder. This lock is kept here although ht holds
    // the one from LevelIcon.
    ASSERT_EQ(manager().spriteArr.size(), 2u);
    // The lock comes first although title was added before it, so the order is not that of
    // registration.
    EXPECT_EQ(manager().spriteArr[0].path, "chinese/UI 2.0/2.0/lock");
}

TEST_F(LanguageManagerTest, LookupsAreExactAndTheFirstRowWins) {
    start(true);
    struct Case {
        const char* text;
        // Where several rows match, the earliest gives the answer: "Top Girl" is in rows 6 and 49
        // and shows the text of row 6. A text without a row comes back unchanged, and case and
        // trailing spaces count, so "Pause" and "PAUSE " both miss.
        const char* shown;
    } cases[] = {{"PAUSE", "暂停"},        {"100 Gold Coins", "100金币"},
                 {"Pistol", "手枪"},       {"None", "无"},
                 {"Top Girl", "时尚女孩"}, {"加载", "BG"},
                 {"Level 1", "Level 1"},   {"Pause", "Pause"},
                 {"PAUSE ", "PAUSE "},     {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(LanguageManager::getLanguageText(c.text), c.shown) << c.text;
}

TEST_F(LanguageManagerTest, OverseasEnglishScenesAreLeftAsWritten) {
    start(false);
    open([](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        Text& t = labelUnder(canvas, "Pause", "PAUSE");
        t.font = "serif";
    });
    manager().changeText();
    EXPECT_EQ(label("Canvas/Pause").text, "PAUSE");
    EXPECT_EQ(label("Canvas/Pause").font, "serif");
    // The logged pair is the language shown, then the language of the scene, with 1 for Chinese
    // and 2 for English. Equal numbers mean there is nothing to translate, so the font stays as
    // well.
    EXPECT_TRUE(engine.log().contains("2+2"));
}

// A scene written in English shown in Chinese: every label under the part, shown or hidden,
// gets the font; those in the table get their row.
TEST_F(LanguageManagerTest, AnEnglishSceneIsShownInChinese) {
    start(true);
    open([](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        labelUnder(canvas, "Pause", "PAUSE");
        GameObject& hidden = canvas.createChild("Hidden");
        hidden.setActive(false);
        labelUnder(hidden, "Coins", "100 Gold Coins");
        // Has no row in the table, so it keeps its text but still takes the manager's font.
        labelUnder(hidden, "Level", "Level 1");
        labelUnder(canvas, "Weapon", "Pistol");
    });
    manager().changeText();
    EXPECT_TRUE(engine.log().contains("1+2"));
    EXPECT_EQ(label("Canvas/Pause").text, "暂停");
    EXPECT_EQ(label("Canvas/Hidden/Coins").text, "100金币");
    EXPECT_EQ(label("Canvas/Weapon").text, "手枪");
    EXPECT_EQ(label("Canvas/Hidden/Level").text, "Level 1");
    for (const char* path : {"Canvas/Pause", "Canvas/Hidden/Coins", "Canvas/Hidden/Level"})
        EXPECT_EQ(label(path).font, "cjk") << path;
    // Again: nothing more changes.
    manager().changeText();
    EXPECT_EQ(label("Canvas/Pause").text, "暂停");
}

TEST_F(LanguageManagerTest, AChineseSceneIsShownInEnglish) {
    start(false, [](LanguageManager& m) { m.isChinese = true; });
    // The scene side of the pair: 1 because isChinese was set before the manager was created.
    EXPECT_EQ(LanguageManager::changeType, 1);
    open([](Scene& s) {
        GameObject& part = s.create("Shop");
        // Each of these Chinese texts stands in several rows with different English, so the
        // results show that the first row wins in this direction too. 帽子, for instance, is "Work
        // Hat" in row 135 and "Hat" in row 149.
        labelUnder(part, "Room", "简单");
        labelUnder(part, "Outfit", "女战士");
        labelUnder(part, "Hat", "帽子");
        labelUnder(part, "Gun", "彩虹猎枪");
    });
    // Translates one object and what is below it, where changeText() covers the scene.
    manager().changeTextPart(driver.object("Shop"));
    EXPECT_TRUE(engine.log().contains("2+1"));
    EXPECT_EQ(label("Shop/Room").text, "Easy Room");
    EXPECT_EQ(label("Shop/Outfit").text, "Soldier Woman");
    EXPECT_EQ(label("Shop/Hat").text, "Work Hat");
    EXPECT_EQ(label("Shop/Gun").text, "Rainbolt Shotgun");
}

TEST_F(LanguageManagerTest, ImagesAndSpriteSwapButtonsGetTheirChineseSprites) {
    addSprite("UI/title");
    addSprite("UI/btn_play", 200, 80);
    addSprite("UI/btn_play_down", 200, 80);
    addSprite("UI/btn_half", 90.5f, 40);
    addSprite("chinese/UI 2.0/2.0/title");
    // Button sprites are found by name and size, so the 200 by 80 btn_play needs a Chinese sprite
    // called btn_play_200_80. An image uses the bare name, as title does above.
    addSprite("chinese/Textures/btn_play_200_80");
    addSprite("chinese/UI 2.0/btn_half_90.5_40");
    start(true);
    open([](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        canvas.createChild("Title").addComponent<Image>().sprite = "UI/title";
        canvas.createChild("Logo").addComponent<Image>().sprite = "UI/logo";  // no Chinese one
        canvas.createChild("Plain").addComponent<Image>();
        Button& swap = canvas.createChild("Play").addComponent<Button>();
        swap.transition = ButtonTransition::SpriteSwap;
        // The states are highlighted, pressed and disabled, in that order.
        swap.spriteState = {"UI/btn_half", "UI/btn_play_down", "UI/btn_play"};
        Button& tint = canvas.createChild("Tinted").addComponent<Button>();
        // The transition is left at its default, so the state stays although a Chinese sprite for
        // it exists.
        tint.spriteState.pressed = "UI/btn_play";
        // An image comes first: the button's states stay.
        GameObject& both = canvas.createChild("Both");
        both.addComponent<Image>().sprite = "UI/title";
        Button& b = both.addComponent<Button>();
        b.transition = ButtonTransition::SpriteSwap;
        // This sprite has a Chinese match, so only the image on the same object can be the reason
        // it is left alone.
        b.spriteState.pressed = "UI/btn_play";
    });
    manager().changeText();
    EXPECT_EQ(driver.component<Image>("Canvas/Title").sprite, "chinese/UI 2.0/2.0/title");
    EXPECT_EQ(driver.component<Image>("Canvas/Logo").sprite, "UI/logo");
    EXPECT_EQ(driver.component<Image>("Canvas/Plain").sprite, "");
    const SpriteState& swapped = driver.component<Button>("Canvas/Play").spriteState;
    // Comes from a folder that does not serve images: buttons search the sprites of all the loaded
    // folders.
    EXPECT_EQ(swapped.highlighted, "chinese/UI 2.0/btn_half_90.5_40");
    EXPECT_EQ(swapped.pressed, "UI/btn_play_down");  // btn_play_down_200_80 is not there
    EXPECT_EQ(swapped.disabled, "chinese/Textures/btn_play_200_80");
    EXPECT_EQ(driver.component<Button>("Canvas/Tinted").spriteState.pressed, "UI/btn_play");
    EXPECT_EQ(driver.component<Image>("Canvas/Both").sprite, "chinese/UI 2.0/2.0/title");
    EXPECT_EQ(driver.component<Button>("Canvas/Both").spriteState.pressed, "UI/btn_play");
}

// The key is the last part of the path, then width and height. Sizes carry no padding zeros:
// std::to_string would give 200.000000 and the key would match no sprite name. The dot in the
// folder "UI 2.0" must not cut the name short.
TEST(LanguageManagerKeys, ButtonSpriteKeysWriteSizesInDefaultDecimalForm) {
    Sprite s;
    s.path = "UI 2.0/btn_play";
    s.width = 200;
    s.height = 80;
    EXPECT_EQ(LanguageManager::buttonSpriteKey(s), "btn_play_200_80");
    s.width = 90.5f;
    EXPECT_EQ(LanguageManager::buttonSpriteKey(s), "btn_play_90.5_80");
}

}  // namespace
}  // namespace jc::test
