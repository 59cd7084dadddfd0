/*
 * Checks the two ringing displays frame by frame in a small scene built for them alone. SetUp
 * registers the scene and loads it; a test then steps the driver and reads which pictures are
 * switched on. Both displays share the scene, so both run in each test.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/level/phone_ring.hpp"
#include "game/level/phone_ring2.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// Both ringing displays, each with its pictures as children.
class PhoneRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Ring", [](Scene& s) {
            auto& one = s.create("Ring");
            auto& ring = one.addComponent<PhoneRing>();
            ring.Call1 = s.create("Call1", &one);
            ring.Call2 = s.create("Call2", &one);
            ring.Call1->setActive(false);
            ring.Call2->setActive(false);
            auto& two = s.create("Ring2");
            auto& ring2 = two.addComponent<PhoneRing2>();
            ring2.Call1 = s.create("Call1", &two);
            ring2.Call3 = s.create("Call3", &two);
            ring2.Call2 = s.create("Call2", &two);
            // Call1 starts hidden so that the test can see the script switch it on; Call2 and
            // Call3 start shown, so their going off can be seen.
            ring2.Call1->setActive(false);
        });
        driver.load("Ring");
    }
    bool shown(const char* path) { return driver.object(path).activeSelf(); }

    Engine engine;
    // Must stay declared after the engine it refers to, so that it is built later and destroyed
    // earlier. At 0.05 s a frame, 4 steps make 0.2 s and 10 make half a second.
    FrameDriver driver{engine, 0.05f};
};

TEST_F(PhoneRingTest, TheFirstPictureGivesWayToTheSecondAfterAFifthOfASecondForGood) {
    driver.step();
    EXPECT_TRUE(shown("Ring/Call1"));
    EXPECT_FALSE(shown("Ring/Call2"));
    driver.step(3);
    EXPECT_TRUE(shown("Ring/Call1"));
    driver.step(1);  // 0.2 s after the first frame's call was scheduled
    EXPECT_FALSE(shown("Ring/Call1"));
    EXPECT_TRUE(shown("Ring/Call2"));
    driver.step(40);
    EXPECT_FALSE(shown("Ring/Call1"));
    EXPECT_TRUE(shown("Ring/Call2"));
}

TEST_F(PhoneRingTest, TheThreePictureRingKeepsTheFirstAndHidesTheOthersAfterHalfASecond) {
    driver.step();
    EXPECT_TRUE(shown("Ring2/Call1"));
    EXPECT_TRUE(shown("Ring2/Call2"));
    EXPECT_TRUE(shown("Ring2/Call3"));
    driver.step(10);
    EXPECT_TRUE(shown("Ring2/Call1"));
    EXPECT_FALSE(shown("Ring2/Call2"));
    EXPECT_FALSE(shown("Ring2/Call3"));
}

}  // namespace
}  // namespace jc::test
