/*
 * Runs BusyCode in a small scene of ten levels and ten companions, calling Busy1 to Busy10 by
 * name. One test makes all ten calls on the same scene, so each starts from what the one before
 * left shown.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/level/busy_code.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

class BusyCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Busy", [](Scene& s) {
            auto& b = s.create("Buttons").addComponent<BusyCode>();
            // These point at the component's own Ref fields, so the loop below fills the fields
            // themselves.
            Ref<GameObject>* levels[] = {&b.Level1, &b.Level2, &b.Level3, &b.Level4, &b.Level5,
                                         &b.Level6, &b.Level7, &b.Level8, &b.Level9, &b.Level10};
            Ref<GameObject>* companions[] = {&b.BPLevel1, &b.BPLevel2, &b.BPLevel3, &b.BPLevel4, &b.BPLevel5,
                                             &b.BPLevel6, &b.BPLevel7, &b.BPLevel8, &b.BPLevel9, &b.BPLevel10};
            for (int i = 0; i < 10; ++i) {
                *levels[i] = s.create("Level" + std::to_string(i + 1));
                *companions[i] = s.create("BPLevel" + std::to_string(i + 1));
                (*levels[i])->setActive(i == 0);
            }
        });
        driver.load("Busy");
    }
    bool shown(const std::string& path) { return driver.object(path).activeSelf(); }

    Engine engine;
    FrameDriver driver{engine};
};

TEST_F(BusyCodeTest, EachRejectionMovesToTheNextLevelAndTheTenthBackToTheFirst) {
    for (int n = 1; n <= 10; ++n) {
        // Wraps from ten to one: 9 gives 10, and 10 gives 10 % 10 + 1 = 1.
        const int next = n % 10 + 1;
        engine.callMethod(driver.component<BusyCode>("Buttons"), "Busy" + std::to_string(n));
        EXPECT_FALSE(shown("Level" + std::to_string(n))) << n;
        EXPECT_FALSE(shown("BPLevel" + std::to_string(n))) << n;
        // Only Level1 starts active, so levels 2 to 10 pass here only if a call activated them.
        EXPECT_TRUE(shown("Level" + std::to_string(next))) << n;
    }
    EXPECT_EQ(engine.log().count("script error"), 0);
}

}  // namespace
}  // namespace jc::test
