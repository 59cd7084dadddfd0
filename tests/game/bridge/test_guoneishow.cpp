#include "bridge_fixture.hpp"

namespace jc::test {
namespace {

// A menu with a Chinese-only banner and the loading cover it shows once per run.
class GuoneishowTest : public BridgeFixture {
protected:
    void startIn(BridgeSettings s, bool coverAuthoredShown) {
        engine.registerScene("Menu", [coverAuthoredShown](Scene& scene) {
            auto& cover = scene.create("Cover");
            auto& only = scene.create("ChineseOnly").addComponent<guoneishow>();
            only.loading = cover;
            cover.setActive(coverAuthoredShown);
            scene.create("NoCover").addComponent<guoneishow>();
        });
        start(s);
    }
    void openMenu() {
        engine.loadScene("Menu");
        driver.step(2);  // loaded at the end of the first frame, started in the second
    }
};

TEST_F(GuoneishowTest, ChineseDisplayShowsTheObjectAndTheCoverOnlyTheFirstTime) {
    startIn(domestic(), false);
    openMenu();
    EXPECT_TRUE(driver.isActive("ChineseOnly"));
    EXPECT_TRUE(driver.isActive("NoCover"));
    EXPECT_TRUE(driver.isActive("Cover"));
    openMenu();  // a second load in the same run
    EXPECT_TRUE(driver.isActive("ChineseOnly"));
    EXPECT_FALSE(driver.isActive("Cover"));
}

TEST_F(GuoneishowTest, EnglishDisplayHidesTheObjectAndItsCover) {
    startIn(overseas(), true);
    openMenu();
    EXPECT_FALSE(driver.isActive("ChineseOnly"));
    EXPECT_FALSE(driver.isActive("NoCover"));
    EXPECT_FALSE(driver.isActive("Cover"));
    EXPECT_FALSE(guoneishow::hasshow);
}

}  // namespace
}  // namespace jc::test
