// A level's records and its ghost, played through the real level scene and menu: a win fills
// in its stars and keeps its best time and its run; the level list shows them; the next try has
// the ghost driving that run and the driving screen saying how far ahead or behind it the
// player is.
#include "support/level_fixture.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/best_run.hpp"
#include "game/level/ghost_switch.hpp"
#include "game/level/level_records.hpp"
#include "game/level/star_row.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "support/file_bytes.hpp"

#include <fstream>

namespace jc::test {
namespace {

class BestRunTest : public LevelFixture {
protected:
    BestRun& records() { return *object("BestRun").getComponent<BestRun>(); }
    StarRow& cardStars() { return *object("Canvas/Complete_Panel/Card/Stars").getComponent<StarRow>(); }
    std::string text(const std::string& path) { return object(path).getComponent<Text>()->text; }
    std::filesystem::path ghostFile(int mode = 1, int level = 1) const { return ghost::fileIn(dir, mode, level); }

    // Plays mode 1 level `n` from its load to the complete card with the autopilot of `style`;
    // `eachFrame` runs before every frame of the drive.
    void winLevel(int n, Driver style = Driver::Full, const std::function<void()>& eachFrame = {}) {
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, n}, {keys::kCartNo, 0}});
        playToTheCard(style, eachFrame);
    }
    void playToTheCard(Driver style = Driver::Full, const std::function<void()>& eachFrame = {}) {
        beginDrive();
        ASSERT_GT(autopilotToTheHouse(80.0, eachFrame, style), 0.0);
        ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.2));
    }
};

// The ghost drives the cart its run was won in, whichever cart the player has now.
TEST_F(BestRunTest, TheGhostDrivesTheCartOfItsRun) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}, {keys::kCartNo, 6}});
    playToTheCard();
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}, {keys::kCartNo, 0}});
    driver->step();
    ASSERT_NE(records().ghost(), nullptr);
    for (int cart = 0; cart < 7; ++cart)
        EXPECT_EQ(object("GhostCart/Look" + std::to_string(cart)).activeSelf(), cart == 6) << cart;
}

// The whole round a player makes: a win, its stars and best time in the level list, the same
// level again with the ghost of that win driving beside a slower driver, who is told how far
// behind it they are, and whose slower win keeps the best and its ghost.
TEST_F(BestRunTest, AWinShowsInTheLevelListAndItsGhostDrivesTheNextTry) {
    winLevel(1);
    // The stars fill in one after another on the card.
    EXPECT_EQ(cardStars().lit(), 0);
    run(0.5);
    EXPECT_EQ(cardStars().lit(), 1);
    run(1.5);
    EXPECT_EQ(cardStars().lit(), 3) << "level 1 won by the autopilot with over half its clock left";
    EXPECT_EQ(key("Stars1_1"), 3);
    const int best = key("BestTime1_1");
    EXPECT_GT(best, 8000);
    EXPECT_LT(best, 25000);
    EXPECT_EQ(text("Canvas/Complete_Panel/Card/DriveTime"), records::timeText(best));
    EXPECT_EQ(text("Canvas/Complete_Panel/Card/Best/Time"), records::timeText(best));
    EXPECT_FALSE(shown("Canvas/Complete_Panel/Card/NewBest")) << "a first win is not announced as beating anything";
    EXPECT_EQ(key(keys::kTotalSP), 780) << "stars pay nothing";
    ASSERT_TRUE(std::filesystem::exists(ghostFile()));
    const std::string kept = readBytes(ghostFile());

    // Back to the menu, where the level list shows the level's stars and best time.
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/MainMenu"));
    ASSERT_TRUE(driver->runUntil([] { return MainMenuScript::Instance.get() != nullptr; }, 3.0));
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Mode1"));
    const std::string button = "Canvas/LevelSelectionPanel/Levels/Level1";
    EXPECT_TRUE(shown(button + "/Stars"));
    EXPECT_EQ(object(button + "/Stars").getComponent<StarRow>()->lit(), 3);
    driver->step();
    EXPECT_EQ(object(button + "/Stars/Star1").transform().localScale.get().x, 1.0f) << "the list's stars stand still";
    EXPECT_EQ(text(button + "/Best"), records::timeText(best));
    EXPECT_FALSE(shown(button + "/Done")) << "the stars take the place of the completed mark";
    EXPECT_FALSE(shown("Canvas/LevelSelectionPanel/Levels/Level2/Stars")) << "level 2 is open, not won";

    // The same level again, driven by a careful player: the ghost drives the first win.
    ASSERT_TRUE(press(button));
    ASSERT_TRUE(driver->runUntil([] { return LevelManager::Instance.get() != nullptr; }, 4.0));
    driver->step();
    ASSERT_NE(records().ghost(), nullptr);
    EXPECT_FALSE(records().ghostDriving()) << "the ghost waits for the clock";
    float farthestApart = 0.0f, lastGap = 0.0f;
    bool gapShown = false;
    playToTheCard(Driver::Cautious, [&] {
        if (!records().ghostDriving()) return;
        const glm::vec3 ghost = object("GhostCart").transform().position();
        const glm::vec3 cart = VehicleController::player->gameObject().transform().position();
        farthestApart = std::max(farthestApart, glm::distance(ghost, cart));
        if (shown("Canvas/GhostGap")) {
            gapShown = true;
            lastGap = *records().gap();
            // Behind the ghost, in the build's language.
            const std::string shownText = text("Canvas/GhostGap/Gap");
            EXPECT_EQ(shownText, GameTexts::shown("{} s", ghost::gapText(lastGap)));
        }
    });
    EXPECT_TRUE(gapShown);
    EXPECT_GT(farthestApart, 20.0f) << "the ghost drove off ahead of the careful driver";
    EXPECT_GT(lastGap, 1.0f) << "the careful driver arrives behind the ghost";
    EXPECT_EQ(text("Canvas/GhostGap/Gap").front(), '+');
    EXPECT_NE(text("Canvas/GhostGap/Gap").find("秒"), std::string::npos) << "the domestic build reads Chinese";
    EXPECT_TRUE(logged("records: mode 1 level 1 won in"));
    run(2.0);
    EXPECT_FALSE(shown("Canvas/Complete_Panel/Card/NewBest"));
    EXPECT_EQ(key("BestTime1_1"), best) << "a slower win keeps the best time";
    EXPECT_EQ(text("Canvas/Complete_Panel/Card/Best/Time"), records::timeText(best));
    EXPECT_EQ(readBytes(ghostFile()), kept) << "and the ghost of the best run";
    EXPECT_EQ(scriptErrors(), 0);
}

// A save whose best time is slower than this win (an earlier, slower run): the card says so, the
// records and the ghost are the new run's.
TEST_F(BestRunTest, BeatingTheBestTimeIsAnnouncedAndKeepsTheNewRun) {
    setKey("BestTime1_2", 90000);
    setKey("Stars1_2", 1);
    winLevel(2);
    run(2.0);
    EXPECT_TRUE(shown("Canvas/Complete_Panel/Card/NewBest"));
    EXPECT_LT(key("BestTime1_2"), 90000);
    EXPECT_EQ(key("Stars1_2"), 3);
    EXPECT_TRUE(logged("a new best time"));
    std::string why;
    const auto run = ghost::load(dir, 1, 2, why);
    ASSERT_TRUE(run) << why;
    EXPECT_EQ(run->millis, key("BestTime1_2"));
    EXPECT_GE(run->poses.size(), 50u) << "ten poses a second";
}

// A parking level keeps its records and its ghost under its own mode: Santa walks to the cart,
// the drive ends in the bay, and the next try has that drive's ghost.
TEST_F(BestRunTest, AParkingLevelKeepsItsOwnRecordsAndGhost) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        startLevel({{keys::kMode, 2}, {keys::kLevelIndex2, 1}, {keys::kLevelIndex, 0}, {keys::kCartNo, 0}});
        EXPECT_EQ(records().ghost() != nullptr, attempt == 1);
        bool gapShown = false;
        playToTheCard(Driver::Full, [&] { gapShown = gapShown || shown("Canvas/GhostGap"); });
        EXPECT_EQ(gapShown, attempt == 1);
    }
    EXPECT_GE(key("Stars2_1"), 1);
    EXPECT_GT(key("BestTime2_1"), 0);
    EXPECT_FALSE(std::filesystem::exists(ghostFile(1, 1))) << "the delivery level 1 was not played";
    std::string why;
    const auto run = ghost::load(dir, 2, 1, why);
    ASSERT_TRUE(run) << why;
    // The run ends in the bay at the house, all of the route behind it.
    EXPECT_GT(run->poses.back().progress, 100.0f);
    EXPECT_EQ(run->poses.back().progress, records().ghost()->run().poses.back().progress);
    EXPECT_EQ(scriptErrors(), 0);
}

// A damaged, foreign or impossible ghost file: the level says so on its log, plays without a
// ghost, and a first win keeps its own run in the file's place where it can.
TEST_F(BestRunTest, ABadOrForeignGhostFileIsLeftUnusedWithALogLine) {
    winLevel(3);
    const std::string levelThree = readBytes(ghostFile(1, 3));
    struct Case {
        const char* what;
        std::function<void()> plant;
        bool replaced;
    };
    const Case cases[] = {
        {"damaged", [&] { std::ofstream(ghostFile(1, 4)) << levelThree.substr(0, levelThree.size() / 2); }, true},
        {"foreign", [&] { std::ofstream(ghostFile(1, 4)) << levelThree; }, true},
        {"not a ghost", [&] { std::ofstream(ghostFile(1, 4)) << "\x89PNG\r\n"; }, true},
        {"a folder", [&] { std::filesystem::create_directory(ghostFile(1, 4)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(ghostFile(1, 4));
        setKey("BestTime1_4", 0);
        c.plant();
        engine->log().clear();
        winLevel(4);
        EXPECT_TRUE(logged("ghost: the ghost file " + ghostFile(1, 4).string() + " is not used: "));
        EXPECT_EQ(records().ghost(), nullptr);
        EXPECT_FALSE(shown("GhostCart"));
        std::string why;
        EXPECT_EQ(ghost::load(dir, 1, 4, why).has_value(), c.replaced) << why;
        if (!c.replaced) {
            EXPECT_TRUE(logged("ghost: the best run of mode 1 level 4 could not be kept"));
        }
        EXPECT_EQ(scriptErrors(), 0);
    }
}

// Off, the ghost and its gap stay hidden (the run is still kept); on again, they come back in
// the middle of the drive.
TEST_F(BestRunTest, TheSwitchTurnsTheGhostAndItsGapOffAndOn) {
    winLevel(1);
    GhostSwitch::set(false);
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}, {"BestTime1_1", 0}});
    int frames = 0;
    bool seenOff = true, seenOn = false;
    playToTheCard(Driver::Cautious, [&] {
        if (++frames == 400) GhostSwitch::set(true);
        if (frames < 400) seenOff = seenOff && !shown("GhostCart") && !shown("Canvas/GhostGap");
        if (frames > 420) seenOn = seenOn || (shown("GhostCart") && shown("Canvas/GhostGap"));
    });
    EXPECT_TRUE(seenOff);
    EXPECT_TRUE(seenOn);
    EXPECT_TRUE(GhostSwitch::isOn());
}

// The ghost is drawn only: a game with it driving plays frame for frame, to the last bit, as
// the same game without it. Each drive runs in a fresh game with the same seed.
TEST_F(BestRunTest, TheGhostNeverChangesTheGame) {
    auto freshGame = [&] {
        stop();
        EngineOptions options;
        options.seed = 7;
        options.store = Store::open(dir / "save.txt", [](const std::string&) {});
        start(std::move(options), kFrame, domesticSettings());
    };
    auto drive = [&] {
        std::vector<glm::vec3> frames;
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 5}, {keys::kCartNo, 0}, {"BestTime1_5", 0}});
        beginDrive();
        autopilotToTheHouse(80.0, [&] {
            const Transform& cart = VehicleController::player->gameObject().transform();
            frames.push_back(cart.position());
            const glm::quat q = cart.rotation();
            frames.emplace_back(q.x, q.y, q.z + q.w);
        });
        return frames;
    };
    freshGame();
    const std::vector<glm::vec3> without = drive();
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.2));
    ASSERT_TRUE(std::filesystem::exists(ghostFile(1, 5)));
    freshGame();
    const std::vector<glm::vec3> with = drive();
    ASSERT_NE(records().ghost(), nullptr);
    ASSERT_EQ(with.size(), without.size());
    for (size_t i = 0; i < with.size(); ++i) {
        ASSERT_EQ(with[i].x, without[i].x) << "frame " << i / 2;
        ASSERT_EQ(with[i].y, without[i].y) << "frame " << i / 2;
        ASSERT_EQ(with[i].z, without[i].z) << "frame " << i / 2;
    }
}

// A second game on a data folder another one is using saves nothing, and keeps no ghost.
TEST_F(BestRunTest, AGameThatDoesNotSaveKeepsNoGhost) {
    stop();
    EngineOptions options;
    options.seed = 7;
    options.store = Store::openReadOnly(dir / "save.txt", [](const std::string&) {});
    start(std::move(options), kFrame, domesticSettings());
    winLevel(1);
    EXPECT_GT(key("BestTime1_1"), 0) << "this run still has its records, in memory";
    EXPECT_FALSE(std::filesystem::exists(ghostFile()));
}

}  // namespace
}  // namespace jc::test
