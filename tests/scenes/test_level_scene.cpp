#include "game/state/save_keys.hpp"
#include "support/level_fixture.hpp"
#include "support/vec_near.hpp"

#include "engine/physics/rigidbody.hpp"
#include "game/level/auto_player.hpp"
#include "game/level/game_time.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/santa_position.hpp"
#include "game/world/traffic.hpp"
#include "game/world/traffic_paths.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/level_data.hpp"
#include "scenes/town_data.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <unordered_map>

namespace jc::test {
namespace {

using LevelScene = LevelFixture;

TEST_F(LevelScene, Mode1Level3Cart2StartsTheChosenCartAndLevel) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}, {keys::kCartNo, 2}});
    EXPECT_EQ(scriptErrors(), 0);
    EXPECT_TRUE(shown("Carts/Cart2"));
    for (int c : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(shown("Carts/Cart" + std::to_string(c))) << c;
    EXPECT_TRUE(shown("Levels/Level3"));
    EXPECT_FALSE(shown("Levels/Level1"));
    EXPECT_TRUE(shown("Canvas/GamePlayPanel"));
    const glm::vec3 p = object("Carts/Cart2").transform().position();
    EXPECT_FLOAT_EQ(p.x, -552.63f);
    EXPECT_FLOAT_EQ(p.y, -0.273f);
    EXPECT_FLOAT_EQ(p.z, 638.9f);
    EXPECT_EQ(analytics.customNames(), std::vector<std::string>{"DeliveryLevelStart 3"});
    EXPECT_TRUE(level().OnlyOnce);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelScene, ABadLevelFileGivesAPlainErrorSceneNotACrash) {
    const auto bad = dir / "levels.json";
    {
        std::ofstream out(bad);
        out << "{\"format\": [], \"clockSeconds\": 90, \"cartSpot\": [0, 0, 0], \"modes\": {\"1\": []}}";
    }
    scenes::useLevelFile(bad);
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    scenes::useLevelFile({});
    run(2);
    EXPECT_TRUE(logged("the level scene cannot be built"));
    EXPECT_TRUE(logged(bad.string() + ": mode 1: must list exactly 21 levels"));
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find("exactly 21 levels"), std::string::npos);
    EXPECT_FALSE(LevelManager::Instance);
}

TEST_F(LevelScene, ANumberTooLargeInTheLevelFileGivesTheSameErrorScene) {
    const auto bad = dir / "levels.json";
    std::ifstream in(scenes::gameLevelFile());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t clock = text.find("\"clockSeconds\"");
    ASSERT_NE(clock, std::string::npos);
    text.insert(text.find(':', clock) + 1, "1e400, \"unused\": ");
    std::ofstream(bad) << text;
    scenes::useLevelFile(bad);
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    scenes::useLevelFile({});
    run(2);
    EXPECT_TRUE(logged(bad.string() + ": clockSeconds: the value cannot be read"));
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find("clockSeconds"), std::string::npos);
    EXPECT_FALSE(LevelManager::Instance);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// What stands in the town, as upright cylinders, for looking up what a point is inside of.
class PropIndex {
public:
    explicit PropIndex(const scenes::TownData& town, const scenes::LevelData& levels) {
        for (const auto& h : town.houses) add(h.at, scenes::kHouseRadius, 11.0f, "a house");
        for (const auto& t : town.trees) add(t.at, scenes::kTreeRadius * t.scale, 6.5f * t.scale, "a tree");
        for (const auto& l : town.lamps) add(l, scenes::kLampRadius, 5.6f, "a lamp");
        add(town.square, 5.0f, 30.0f, "the square's tree");
        for (int mode = 1; mode <= 2; ++mode)
            for (int level = 0; level <= 20; ++level) {
                const glm::vec3 h = levels.route(mode, level).house;
                add({h.x, h.y}, scenes::kHouseRadius, 11.0f, "a child's house");
            }
    }
    // What a point is inside of, or null.
    const char* inside(glm::vec3 p) const {
        const auto it = cells_.find(cellOf({p.x, p.z}));
        if (it == cells_.end()) return nullptr;
        for (size_t i : it->second) {
            const Prop& q = props_[i];
            if (p.y < q.height && glm::distance(q.at, glm::vec2(p.x, p.z)) < q.radius) return q.what;
        }
        return nullptr;
    }

private:
    struct Prop {
        glm::vec2 at;
        float radius, height;
        const char* what;
    };
    static constexpr float kCell = 16.0f;
    static long long cellOf(glm::vec2 p) {
        return (static_cast<long long>(std::floor(p.x / kCell)) << 32) ^
               (static_cast<long long>(std::floor(p.y / kCell)) & 0xffffffff);
    }
    void add(glm::vec2 at, float r, float h, const char* what) {
        props_.push_back({at, r, h, what});
        for (float dx = -r; dx <= r + kCell; dx += kCell)
            for (float dz = -r; dz <= r + kCell; dz += kCell) {
                auto& cell = cells_[cellOf(at + glm::vec2(std::min(dx, r), std::min(dz, r)))];
                if (cell.empty() || cell.back() != props_.size() - 1) cell.push_back(props_.size() - 1);
            }
    }
    std::vector<Prop> props_;
    std::unordered_map<long long, std::vector<size_t>> cells_;
};

// The careful first-time player (the cautious autopilot) spares 40 % of the clock at level 1,
// falling evenly to 5 % at level 20.
double expectedCautiousSpare(int level) { return 0.40 - 0.35 * (level - 1) / 19.0; }

// Every level of both modes, driven by both autopilots in the free cart (cart 0, the one every
// player has) through the real triggers. The cautious one wins every level with the share of the
// clock to spare that the difficulty ramp gives it; the full one wins with more. The chase camera
// never ends up inside a house or a tree, nor looks at the cart through one.
TEST_F(LevelScene, EveryLevelIsWonByBothAutopilotsTheCautiousOneWithTheSpareShareOfTheRamp) {
    const PropIndex props(scenes::gameTownData(), scenes::gameLevelData());
    for (int mode = 1; mode <= 2; ++mode) {
        for (int n = 0; n <= 20; ++n) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(n));
            int limit = 0;
            // Plays the level from its load to the complete panel; the seconds from the start of
            // the drive to the delivery.
            auto drive = [&](Driver style) {
                engine->log().clear();
                startLevel({{keys::kMode, mode},
                            {keys::kLevelIndex, mode == 1 ? n : 0},
                            {keys::kLevelIndex2, mode == 2 ? n : 0},
                            {keys::kCartNo, 0}});
                beginDrive();
                limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
                const int coins = key(keys::kTotalSP);
                const Transform& camera = object("Carts/Cart0/CartCamera").transform();
                const Transform& cart = object("Carts/Cart0").transform();
                int frame = 0, blocked = 0;
                std::string blockedBy;
                const double took = autopilotToTheHouse(
                    limit + 2.0,
                    [&] {
                        if (++frame % 10 != 0) return;
                        // The view from the camera to the reindeer's backs, in steps of a unit and a half.
                        const glm::vec3 from = camera.position(), to = cart.position() + glm::vec3(0, 1.5f, 0);
                        for (float t = 0.0f; t <= 0.8f; t += 1.5f / std::max(glm::distance(from, to), 1.0f))
                            if (const char* what = props.inside(glm::mix(from, to, t))) {
                                ++blocked;
                                blockedBy = what;
                                break;
                            }
                    },
                    style);
                EXPECT_EQ(blocked, 0) << "the camera's view was blocked by " << blockedBy;
                if (took < 0) return took;
                // The delivery completes the level within its 2 s, through the trigger alone.
                EXPECT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.1));
                EXPECT_GT(key(keys::kTotalSP), coins);
                EXPECT_EQ(scriptErrors(), 0);
                return took;
            };
            const double full = drive(Driver::Full);
            ASSERT_GT(full, 0.0) << "the autopilot did not reach the house within the clock of " << limit << " s";
            const double cautious = drive(Driver::Cautious);
            ASSERT_GT(cautious, 0.0) << "the cautious driver did not reach the house within the clock of " << limit
                                     << " s";
            const double fullSpare = (limit - full) / limit, cautiousSpare = (limit - cautious) / limit;
            std::printf(
                "mode %d level %2d: clock %3d s, autopilot %5.1f s, spare %4.1f %%, cautious %5.1f s, spare "
                "%4.1f %%\n",
                mode, n, limit, full, fullSpare * 100.0, cautious, cautiousSpare * 100.0);
            if (n > 0) {
                EXPECT_GE(cautiousSpare, 0.02) << "a careful player must win every level";
                EXPECT_NEAR(cautiousSpare, expectedCautiousSpare(n), 0.04);
                EXPECT_GT(fullSpare, cautiousSpare + 0.1);
            }
        }
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelScene, AMode1LevelPlayedFromTheRingToTheNextLevel) {
    startLevel(
        {{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kLevels, 1}, {keys::kTotalSP, 50}, {keys::kCartNo, 1}});
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    EXPECT_TRUE(cartFrozen());
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    EXPECT_FALSE(cartFrozen());
    EXPECT_TRUE(shown("Canvas/Clock"));
    EXPECT_TRUE(shown("ArrowSet2"));

    const PointCollection& chain = *object("Route1_2").getComponent<PointCollection>();
    const double took = autopilotToTheHouse(90);
    ASSERT_GT(took, 0.0);
    // Every checkpoint was driven through: the chain is finished and the arrows have no target.
    EXPECT_EQ(PointCollection::Index, chain.Points.size() - 1);
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    for (const auto& p : chain.Points) EXPECT_FALSE(p->activeSelf());
    const glm::vec3 door = object("Levels/Level2/DeliveryPoint").transform().position();
    EXPECT_LT(glm::distance(VehicleController::player->gameObject().transform().position(), door), 9.0f);

    // At the house the delivery completes the level: the cart is held back, the child walks up,
    // the jingle plays, and the panel shows 2 s after arrival.
    EXPECT_FLOAT_EQ(object("Carts/Cart1").getComponent<Rigidbody>()->drag, 10.0f);
    EXPECT_TRUE(object("Levels/Level2/DeliveryPoint/Boy").getComponent<Animator>()->getBool("Idle"));
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    run(2.02);
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    const std::string clockAtDelivery = object("Canvas/Clock/Time").getComponent<Text>()->text;
    EXPECT_EQ(object("Canvas/Complete_Panel/Card/TotalReward").getComponent<Text>()->text, "860");
    EXPECT_EQ(key(keys::kTotalSP), 910);
    EXPECT_EQ(key(keys::kLevels), 2);
    EXPECT_EQ(analytics.customNames().back(), "DeliveryLevelComplete 2");
    run(3);
    EXPECT_EQ(object("Canvas/Clock/Time").getComponent<Text>()->text, clockAtDelivery);

    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/Next"));
    run(1.1);
    EXPECT_EQ(key(keys::kLevelIndex), 3);
    EXPECT_EQ(level().levelNumber(), 3);
    EXPECT_TRUE(shown("Levels/Level3"));
    EXPECT_TRUE(shown("Carts/Cart1"));
    EXPECT_TRUE(near(object("Carts/Cart1").transform().position(), {-552.63f, -0.273f, 638.9f}));
    EXPECT_EQ(analytics.customNames().back(), "DeliveryLevelStart 3");
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    EXPECT_EQ(key(keys::kTotalSP), 910);
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// From the menu's level button to the paid completion, for each mode: the autopilot drives
// into the house with the town's traffic running.
TEST_F(LevelScene, EachModeIsPlayedFromTheMenuPressToThePaidCompletion) {
    struct Case {
        int mode;
        const char* button;
        std::string_view progress;
        int reward;  // level 1: 550 + 230
    };
    const Case cases[] = {{1, "Canvas/LevelSelectionPanel/Levels/Level1", keys::kLevels, 780},
                          {2, "Canvas/LevelSelectionPanel2/Levels/Level1", keys::kLevels2, 780}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        setKey(keys::kTotalSP, 20);
        setKey(c.progress, 0);
        setKey(keys::kModeLockChk, 1);  // parking mode bought
        driver->load(scenes::kMainMenu);
        driver->step();
        ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
        ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
        ASSERT_TRUE(press(c.mode == 1 ? "Canvas/ModeSelection/Mode1" : "Canvas/ModeSelection/Mode2"));
        ASSERT_TRUE(press(c.button));
        ASSERT_TRUE(driver->runUntil([&] { return engine->activeSceneName() == scenes::kLevel; }, 3.0));
        loadedAt = engine->time().time;
        EXPECT_EQ(key(keys::kMode), c.mode);
        ASSERT_TRUE(shown("Traffic/Car0"));
        beginDrive();
        ASSERT_GT(autopilotToTheHouse(90.0), 0.0);
        ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.1));
        EXPECT_EQ(key(keys::kTotalSP), 20 + c.reward);
        EXPECT_EQ(key(keys::kCartNo), 0);
        EXPECT_EQ(key(c.progress), 1);
        EXPECT_EQ(scriptErrors(), 0);
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// The town keeps moving for as long as a level can last: in level 10, driven by the cautious
// driver and then left on the complete panel, hardly any car stands still in any ten seconds of
// five minutes (each pulls over at its path's end for a moment, then comes back at its start),
// and every car drives on again within a minute of pulling over, unless the player's cart stands
// within sight of where it would leave or come back (60 units): nothing vanishes before the
// player's eyes.
TEST_F(LevelScene, TrafficKeepsDrivingForFiveMinutesOfALevel) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 10}, {keys::kCartNo, 0}});
    std::vector<Transform*> cars;
    for (int i = 0; driver->tryObject("Traffic/Car" + std::to_string(i)); ++i)
        cars.push_back(&object("Traffic/Car" + std::to_string(i)).transform());
    ASSERT_GE(cars.size(), 20u);
    std::vector<glm::vec3> before(cars.size());
    std::vector<double> stoodSince(cars.size(), -1.0);
    auto sample = [&](double now) {
        int standing = 0;
        for (size_t i = 0; i < cars.size(); ++i) {
            const bool moved = glm::distance(cars[i]->position(), before[i]) > 1.0f;
            before[i] = cars[i]->position();
            if (moved) {
                stoodSince[i] = -1.0;
                continue;
            }
            ++standing;
            if (stoodSince[i] < 0) stoodSince[i] = now;
            const glm::vec3 cart = VehicleController::player->transform().position();
            const Traffic& t = *cars[i]->gameObject().getComponent<Traffic>();
            if (glm::distance(cart, cars[i]->position()) < 60.0f || glm::distance(cart, t.path->GetNodepos(0)) < 60.0f)
                continue;
            EXPECT_LT(now - stoodSince[i], 60.0) << "car " << i << " has stood since " << stoodSince[i] << " s";
        }
        return standing;
    };
    for (size_t i = 0; i < cars.size(); ++i) before[i] = cars[i]->position();
    beginDrive();
    auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
    pilot.driveCautiously();
    double next = 10.0;
    while (sinceLoad() < 300.0) {
        AutoPlayer::steer(pilot, level());
        driver->step();
        if (sinceLoad() + 1e-6 >= next) {
            const int standing = sample(next);
            std::printf("%3.0f s: %d of %zu cars standing\n", next, standing, cars.size());
            EXPECT_LE(standing, 4) << "at " << next << " s";
            next += 10.0;
        }
    }
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test
