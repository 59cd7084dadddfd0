#include "bridge_fixture.hpp"
#include "game/state/save_keys.hpp"
#include "support/temp_folder.hpp"

namespace jc::test {
namespace {

// A menu with the game-centre offer: the offer button, the panel and its entry button, on a
// real save file.
class VivoScriptTest : public BridgeFixture {
protected:
    void SetUp() override {
        engine.setStore(Store::open(folder / "save.txt", [](const std::string&) {}));
        engine.registerScene("Menu", [](Scene& s) {
            auto& btn1 = s.create("GameCentreOffer");
            auto& layer = s.create("GameCentrePanel");
            auto& btn2 = layer.createChild("Enter");
            layer.setActive(false);
            auto& vivo = s.create("GameCentre").addComponent<VivoScript>();
            vivo.btn1 = btn1;
            vivo.btn2 = btn2;
            vivo.gamecenterLayer = layer;
        });
        start(domestic());
    }
    // The save file outlives the engine's store only while the folder exists.
    void TearDown() override { engine.setStore(Store::inMemory()); }
    // Quits and starts again on the same save file.
    void restart() {
        engine.commitNow();
        engine.setStore(Store::open(folder / "save.txt", [](const std::string&) {}));
    }
    // Opens the menu on that day.
    void menuOn(int month, int day) {
        clock.value.month = month;
        clock.value.day = day;
        engine.loadScene("Menu");
        driver.step(2);  // loaded at the end of the first frame, started in the second
    }
    bool offered() { return driver.isActive("GameCentreOffer"); }
    VivoScript& vivo() { return driver.component<VivoScript>("GameCentre"); }

    TempFolder folder;
};

TEST_F(VivoScriptTest, EnteringTheGameCentreRewardsOnceADay) {
    menuOn(3, 5);
    EXPECT_TRUE(offered());  // no day stored yet
    EXPECT_EQ(loggedExactly("=======recourdday:0"), 1);
    vivo().clickbtn();
    EXPECT_TRUE(driver.isActive("GameCentrePanel"));
    vivo().open();
    EXPECT_EQ(calls("enterVivoGameCenter"), 1);
    EXPECT_TRUE(offered());  // nothing until the host says so
    host.send("enterVivoGameCenterSucccess");
    EXPECT_FALSE(offered());
    EXPECT_FALSE(driver.isActive("GameCentrePanel/Enter"));
    EXPECT_EQ(host.toasts(), (std::vector<std::string>{"恭喜获得奖励"}));
    EXPECT_EQ(engine.store().getInt(keys::kGameCentreDay), 5);
    EXPECT_EQ(loggedExactly(" == enter=="), 1);
    driver.step();
    restart();
    menuOn(3, 5);
    EXPECT_FALSE(offered());  // the day was saved
}

TEST_F(VivoScriptTest, TheWholeDateCountsNotTheDayOfTheMonth) {
    clock.value.year = 2026;
    menuOn(3, 5);
    vivo().open();
    host.send("enterVivoGameCenterSucccess");
    EXPECT_EQ(engine.store().getInt(keys::kGameCentreDate), 20260305);
    menuOn(3, 5);
    EXPECT_FALSE(offered());
    menuOn(3, 6);
    EXPECT_TRUE(offered());
    menuOn(4, 5);  // the 5th of the next month
    EXPECT_TRUE(offered());
    clock.value.year = 2027;
    menuOn(3, 5);  // and of the next year
    EXPECT_TRUE(offered());
}

TEST_F(VivoScriptTest, ASaveWithOnlyTheDayOfTheMonthHidesTheOfferOnThatDay) {
    engine.store().setInt(keys::kGameCentreDay, 5);
    menuOn(3, 5);
    EXPECT_FALSE(offered());
    menuOn(3, 6);
    EXPECT_TRUE(offered());
}

TEST_F(VivoScriptTest, ASuccessAfterTheMenuIsGoneRewardsNothing) {
    engine.registerScene("Level", [](Scene& s) { s.create("LevelManager"); });
    menuOn(3, 5);
    vivo().open();
    engine.loadScene("Level");
    driver.step();
    host.send("enterVivoGameCenterSucccess");
    EXPECT_FALSE(engine.store().hasKey(keys::kGameCentreDay));
    EXPECT_TRUE(host.toasts().empty());
    EXPECT_EQ(logged("script error"), 0);
}

// The same offer in an overseas build: the reward's toast reads in English.
TEST_F(BridgeFixture, AnOverseasGameCentreRewardToastsInEnglish) {
    engine.registerScene("Menu", [](Scene& s) {
        auto& vivo = s.create("GameCentre").addComponent<VivoScript>();
        vivo.btn1 = s.create("GameCentreOffer");
        vivo.btn2 = s.create("Enter");
        vivo.gamecenterLayer = s.create("GameCentrePanel");
    });
    start(overseas());
    engine.loadScene("Menu");
    driver.step(2);
    driver.component<VivoScript>("GameCentre").open();
    host.send("enterVivoGameCenterSucccess");
    EXPECT_EQ(host.toasts(), (std::vector<std::string>{"Congratulations, you got a reward"}));
}

}  // namespace
}  // namespace jc::test
