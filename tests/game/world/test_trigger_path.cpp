#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "game/world/santa_control.hpp"
#include "game/world/santa_position.hpp"
#include "game/world/trigger_path.hpp"
#include "platform/host/scripted_host.hpp"
#include "platform/input/input_controls.hpp"
#include "scenes/walking_round_scene.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// Santa's walking round, built by the game's own builder, after the ad bridge of the start-up
// scene (on a scripted host with ads on and no spacing) as in the game.
class WalkingRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.ggType = 5;
        HostApp::setCurrent(&host);
        engine.registerScene("Startup", [](Scene& s) { buildADManager(s, BridgeSettings{}); });
        engine.registerScene("WalkingRound", scenes::buildWalkingRound);
        driver.load("Startup");
        driver.step();
        driver.load("WalkingRound");
        driver.step();
    }
    void TearDown() override { HostApp::setCurrent(nullptr); }
    std::string level(int n) const { return "Level" + std::to_string(n); }
    bool shown(const std::string& path) const { return driver.isActive(path); }
    Transform& santa() { return driver.object("Santa").transform(); }
    // Sets Santa down on the stop's ring and lets the physics see him there.
    void stepOnto(int n) {
        santa().setPosition(driver.object(level(n) + "/Stop").transform().position());
        driver.step();
    }
    // Walks Santa to stop n with the stick: turn towards the ring, walk when facing it.
    bool walkTo(int n, double maxSeconds) {
        auto& controls = engine.extension<InputControls>();
        const glm::vec3 ring = driver.object(level(n) + "/Stop").transform().position();
        return driver.runUntil(
            [&] {
                if (shown(level(n) + "/Gift")) return true;
                const glm::vec3 to = ring - santa().position();
                const float want = glm::degrees(std::atan2(to.x, to.z));
                const float off = deltaAngle(santa().localEulerAngles().y, want);
                controls.setAxis("HControls", "Horizontal", std::clamp(off / 5.0f, -1.0f, 1.0f));
                controls.setAxis("HControls", "Vertical", std::abs(off) < 30.0f ? 1.0f : 0.0f);
                return false;
            },
            maxSeconds);
    }

    ScriptedHost host;
    Engine engine;
    FrameDriver driver{engine, 0.02f};
};

TEST_F(WalkingRoundTest, TheRoundBeginsAtStopTwo) {
    EXPECT_TRUE(shown(level(2)));
    for (int n : {1, 3, 10}) EXPECT_FALSE(shown(level(n))) << n;
    EXPECT_FALSE(shown("Canvas/WellPlayed"));
    EXPECT_FALSE(shown(level(2) + "/Gift"));
}

TEST_F(WalkingRoundTest, AStopPlaysOutInTwoStepsOfFourSecondsAndTheNextReplacesIt) {
    stepOnto(2);
    EXPECT_TRUE(shown(level(2) + "/Gift"));
    EXPECT_FALSE(driver.component<SantaControl>("Santa").enabled());
    driver.runFor(3.98);
    EXPECT_FALSE(shown("Canvas/WellPlayed"));
    driver.runFor(0.04);
    EXPECT_TRUE(shown("Canvas/WellPlayed"));
    for (const char* part : {"/Gift", "/Sweep", "/Station", "/Boy", "/Arrow", "/Clock"})
        EXPECT_FALSE(shown(level(2) + part)) << part;
    EXPECT_TRUE(shown(level(2) + "/Trail"));
    driver.runFor(4.0);
    EXPECT_FALSE(shown("Canvas/WellPlayed"));
    EXPECT_TRUE(driver.component<SantaControl>("Santa").enabled());
    EXPECT_FALSE(shown(level(2)));
    EXPECT_TRUE(shown(level(3)));
    for (const char* part : {"/Sweep", "/Station", "/Boy", "/Clock", "/Trail", "/Arrow"})
        EXPECT_TRUE(shown(level(3) + part)) << part;
    EXPECT_EQ(engine.log().count("script error"), 0);
}

TEST_F(WalkingRoundTest, EachPraiseForADeliveredStopAsksForAnInterstitial) {
    for (int n = 2; n <= 3; ++n) {
        stepOnto(n);
        ASSERT_TRUE(driver.runUntil([&] { return shown("Canvas/WellPlayed"); }, 5.0));
        driver.step();
        EXPECT_EQ(host.count("showInsert"), n - 1) << "stop " << n;
        driver.runFor(4.1);
    }
    EXPECT_EQ(InertEnable::intime, 2);
}

TEST_F(WalkingRoundTest, ASpentStopDoesNothingWhenSantaComesBack) {
    stepOnto(2);
    driver.runFor(8.1);
    ASSERT_TRUE(shown(level(3)));
    driver.object(level(2)).setActive(true);
    stepOnto(2);
    driver.runFor(4.1);
    EXPECT_FALSE(shown("Canvas/WellPlayed"));
    EXPECT_TRUE(shown(level(3)));
}

TEST_F(WalkingRoundTest, StopTenLeadsHomeWithThePlacementOffAndHomeStartsTheRoundAgain) {
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(shown(level(n)));
        stepOnto(n);
        driver.runFor(8.1);
        EXPECT_FALSE(shown(level(n)));
    }
    EXPECT_TRUE(shown(level(1)));
    EXPECT_FALSE(driver.object(level(1)).getComponent<SantaPosition>()->enabled());
    stepOnto(1);
    driver.runFor(8.1);
    EXPECT_FALSE(shown(level(1)));
    EXPECT_TRUE(shown(level(2)));
    EXPECT_EQ(engine.log().count("script error"), 0);
}

// Two whole laps walked with the stick, stop 2 to home and round again: every stop waits for
// Santa with its ring, arrow and trail on each lap, and plays out when he walks in.
TEST_F(WalkingRoundTest, TheRoundIsWalkedLapAfterLap) {
    const std::vector<int> lap = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    for (int round = 1; round <= 2; ++round) {
        for (int n : lap) {
            SCOPED_TRACE("lap " + std::to_string(round) + ", stop " + std::to_string(n));
            ASSERT_TRUE(shown(level(n)));
            for (const char* part : {"/Sweep", "/Station", "/Boy", "/Arrow", "/Clock", "/Trail"})
                EXPECT_TRUE(shown(level(n) + part)) << part;
            EXPECT_FALSE(shown(level(n) + "/Gift"));
            ASSERT_TRUE(walkTo(n, 60.0));
            ASSERT_TRUE(driver.runUntil([&] { return shown("Canvas/WellPlayed"); }, 4.1));
            driver.runFor(4.1);
            EXPECT_FALSE(shown(level(n)));
        }
    }
    EXPECT_TRUE(shown(level(2)));
    EXPECT_EQ(engine.log().count("script error"), 0);
}

TEST_F(WalkingRoundTest, TheFirstStopIsReachedWithTheStick) {
    EXPECT_TRUE(walkTo(2, 60.0));
    EXPECT_FALSE(driver.component<SantaControl>("Santa").enabled());
}

// The lines under the hint: the next stop's number, and where its ring lies from the way Santa
// faces, with the distance; while a stop is praised the way goes, then the next stop's count.
TEST_F(WalkingRoundTest, TheGuideCountsTheStopsAndPointsToTheNextRing) {
    const auto line = [&](const char* label) { return driver.component<Text>(std::string("Canvas/") + label).text; };
    EXPECT_EQ(line("StopCount"), "Stop 2 of 10");
    const glm::vec3 ring = driver.object(level(2) + "/Stop").transform().position();
    const glm::vec3 to = ring - santa().position();
    const float facing = glm::degrees(std::atan2(to.x, to.z));
    const std::string metres = std::to_string(static_cast<int>(std::lround(glm::length(glm::vec2(to.x, to.z)))));
    struct Case {
        float turn;  // Santa's heading from facing the ring, degrees (positive turns him right)
        std::string says;
    };
    for (const Case& c :
         {Case{0, "Next ring ahead, " + metres + " m"}, Case{20, "Next ring ahead, " + metres + " m"},
          Case{-90, "Next ring to the right, " + metres + " m"}, Case{90, "Next ring to the left, " + metres + " m"},
          Case{180, "Next ring behind you, " + metres + " m"}}) {
        SCOPED_TRACE(c.turn);
        santa().setLocalEulerAngles({0, facing + c.turn, 0});
        driver.step();
        EXPECT_EQ(line("NextRing"), c.says);
    }
    stepOnto(2);
    driver.runFor(4.1);
    EXPECT_EQ(line("NextRing"), "");
    EXPECT_EQ(line("StopCount"), "Stop 2 of 10");
    driver.runFor(4.1);
    EXPECT_EQ(line("StopCount"), "Stop 3 of 10");
    EXPECT_NE(line("NextRing"), "");
}

}  // namespace
}  // namespace jc::test
