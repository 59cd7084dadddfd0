/*
 * Draws one small scene, built in the fixture, and checks both results of a draw: the pixels read
 * back from the framebuffer and the list of press targets the drawer fills. Scene objects are
 * reached by path through a FrameDriver, which also steps the frames a motion needs. Targets come
 * back to front, so the tests index them: Back's button first, then those of Top. Changing the
 * scene's sizes, colours or order shifts the numbers expected further down.
 */
#include "frontend/ui/canvas_drawer.hpp"

#include "frontend/drawing_kit.hpp"

#include "engine/driver/frame_driver.hpp"
#include "frontend/input/pointer_router.hpp"
#include "frontend/offscreen_gl.hpp"

namespace jc {
namespace {

class CanvasDrawerTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without a
        // kit this one has to stop by itself.
        if (!kit) return;
        engine.registerScene("Menu", [](Scene& s) {
            auto& back = s.create("Back");
            back.addComponent<RectTransform>().stretch();
            back.addComponent<Canvas>().sortingOrder = 0;
            auto& play = back.createChild("Play");
            play.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {200, 80});
            play.addComponent<Image>().color = Color::rgb(0, 200, 0);
            play.addComponent<Button>();
            auto& top = s.create("Top");
            top.addComponent<RectTransform>().stretch();
            top.addComponent<Canvas>().sortingOrder = 10;
            auto& coin = top.createChild("Coins");
            // The arguments are an anchor, an offset from it and a size. This one hangs from the
            // top left corner, and y grows upward, so -20 puts it 20 units below the top edge.
            coin.addComponent<RectTransform>().place({0.0f, 1.0f}, {20, -20}, {100, 50});
            coin.addComponent<Image>().color = Color::rgb(200, 0, 0);
            coin.addComponent<Button>();
            auto& label = coin.createChild("Label");
            label.addComponent<RectTransform>().stretch();
            label.addComponent<Text>().text = "1250";
            // A dialog that rises in over the middle of the screen when shown.
            auto& dialog = top.createChild("Dialog");
            dialog.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, -200}, {400, 120});
            dialog.addComponent<Image>().color = Color::rgb(0, 0, 220);
            dialog.addComponent<ShowMotion>().kind = ShowKind::Rise;
            auto& ok = dialog.createChild("Ok");
            ok.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {160, 60});
            ok.addComponent<Image>().color = Color::rgb(230, 230, 0);
            ok.addComponent<Button>();
            // Hidden at first, so the other tests find just two buttons and the dialog's own test
            // can start the motion by showing it.
            dialog.setActive(false);
        });
        engine.loadSceneNow("Menu");
    }

    // Draws over a black ground, so colours do not depend on an earlier picture, and refills
    // `targets` to match. The image covers the window's whole drawable, whatever layout size was
    // asked for.
    Bitmap draw(glm::ivec2 size) {
        kit->ui->begin(size);
        kit->ui->fillRect(ScreenRect{0, 0, 1280, 720}, {0, 0, 0, 1});
        kit->canvases->draw(engine, size, *kit->scene, targets);
        kit->ui->end();
        return readFramebuffer(window->drawableSize());
    }

    Engine engine;
    std::vector<PointerTarget> targets;
};

// Layout counts y up from the bottom in canvas units; on screen it is pixels from the top. The
// whole 1280×720 reference and the host's 90-unit band fit: at 1280×720 a unit is 8/9 of a pixel
// (a 1440×810 canvas), the UI laid out above the band.
TEST_F(CanvasDrawerTest, LaysOutInWindowPixelsScaledFromTheReferenceCanvas) {
    struct Case {
        glm::ivec2 size;
        ScreenRect play;
        ScreenRect coins;
    };
    // At 1280×1024 the width decides: 1280/1280 = 1 is less than 1024/810, so a unit is one pixel
    // and 1024 - 90 = 934 rows lie above the band. Their middle is 467, and Play's top 467 - 40 =
    // 427. At 1280×720 the middle is 320 and the top 320 - 35.56 = 284.44.
    const Case cases[] = {
        {{1280, 720}, {551.11f, 284.44f, 177.78f, 71.11f}, {17.78f, 17.78f, 88.89f, 44.44f}},
        {{640, 360}, {275.56f, 142.22f, 88.89f, 35.56f}, {8.89f, 8.89f, 44.44f, 22.22f}},
        {{1280, 1024}, {540, 427, 200, 80}, {20, 20, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        draw(c.size);
        ASSERT_EQ(targets.size(), 2u);
        const ScreenRect& play = targets[0].rect;
        const ScreenRect& coins = targets[1].rect;
        EXPECT_NEAR(play.x, c.play.x, 0.02f);
        EXPECT_NEAR(play.y, c.play.y, 0.02f);
        EXPECT_NEAR(play.w, c.play.w, 0.02f);
        EXPECT_NEAR(coins.x, c.coins.x, 0.02f);
        EXPECT_NEAR(coins.y, c.coins.y, 0.02f);
        EXPECT_NEAR(coins.h, c.coins.h, 0.02f);
        EXPECT_TRUE(targets[1].button) << "the higher sorting order is on top";
    }
}

TEST_F(CanvasDrawerTest, HiddenElementsAreNeitherDrawnNorPressable) {
    FrameDriver driver(engine);
    driver.object("Back/Play").setActive(false);
    draw({1280, 720});
    EXPECT_EQ(targets.size(), 1u);
    // Switching the canvas object off takes its children along: Coins itself stays active, yet its
    // button is gone.
    driver.object("Top").setActive(false);
    draw({1280, 720});
    EXPECT_TRUE(targets.empty());
}

TEST_F(CanvasDrawerTest, PressedAndDisabledButtonsLookDifferent) {
    FrameDriver driver(engine);
    Button& play = driver.component<Button>("Back/Play");
    // No frame is stepped between the three pictures, so the look has to follow the button's state
    // at the moment of the draw. The sampled pixel lies near the left edge of Play, which spans x
    // 551 to 729 and y 284 to 356.
    const auto centre = [&] {
        const Bitmap image = draw({1280, 720});
        return image.at(560, 330);
    };
    const glm::u8vec4 normal = centre();
    play.pointerDown();
    const glm::u8vec4 pressed = centre();
    play.pointerUp(false);
    play.interactable = false;
    const glm::u8vec4 disabled = centre();
    EXPECT_GT(normal.g, 160);  // the face is shaded, lit from above
    EXPECT_LT(pressed.g, normal.g - 30);
    EXPECT_LT(disabled.g, normal.g - 60);
}

// While the dialog rises in, faded and below its place, its button takes a tap where it will stop:
// the tap acts at once. A press anywhere shows it where it stops.
TEST_F(CanvasDrawerTest, ARisingDialogTakesATapAtItsPlaceAtOnce) {
    FrameDriver driver(engine, 0.02f);
    // Finds the first row of the middle column with blue in it, or -1. Play crosses that column
    // too but is green, so the row is the dialog's top: at rest about 320 + (200 - 60) × 8/9 =
    // 444.
    const auto topEdge = [](const Bitmap& image) {
        for (int y = 0; y < image.height; ++y)
            if (image.at(640, y).b > 60) return y;
        return -1;
    };
    driver.object("Top/Dialog").setActive(true);
    // One step of 0.02 s leaves the motion under way; the full second run later outlasts it.
    driver.step();
    const Bitmap moving = draw({1280, 720});
    // A copy, because the next draw refills the list.
    const std::vector<PointerTarget> movingTargets = targets;
    driver.runFor(1.0);
    const Bitmap still = draw({1280, 720});
    ASSERT_EQ(movingTargets.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_FLOAT_EQ(movingTargets[i].rect.y, targets[i].rect.y);
        EXPECT_FLOAT_EQ(movingTargets[i].rect.x, targets[i].rect.x);
    }
    EXPECT_GT(topEdge(moving), topEdge(still)) << "the dialog is not yet in its place";
    // Eight rows down is still above Ok, which starts about 27 rows below the dialog's top and
    // whose yellow has no blue to compare.
    EXPECT_LT(moving.at(640, topEdge(still) + 8).b, still.at(640, topEdge(still) + 8).b) << "nor in full colour";

    int taps = 0;
    driver.component<Button>("Top/Dialog/Ok").addListener([&] { ++taps; });
    // Hiding and showing the dialog again restarts its motion, so the tap below comes while it is
    // still on its way.
    driver.object("Top/Dialog").setActive(false);
    driver.object("Top/Dialog").setActive(true);
    driver.step();
    draw({1280, 720});
    PointerRouter router;
    router.setTargets(targets);
    // Top is drawn last and Ok is the last button in it, so its target closes the list.
    const ScreenRect ok = targets.back().rect;
    const glm::vec2 middle(ok.x + ok.w * 0.5f, ok.y + ok.h * 0.5f);
    router.down(0, middle);
    router.up(0, middle);
    EXPECT_EQ(taps, 1);
    // The router was given only the targets, so the motion is ended by hand here. The next draw
    // must show the dialog at rest with no further frame stepped.
    kit->canvases->finishMotions();
    EXPECT_EQ(topEdge(draw({1280, 720})), topEdge(still));
}

// A screenshot's text file lists what a player reads: an outlined or bold text once, not once per
// pass drawn to make it look that way.
TEST_F(CanvasDrawerTest, EachShownTextIsRecordedOncePerTextWhateverItsPasses) {
    FrameDriver driver(engine);
    Text& label = driver.component<Text>("Top/Coins/Label");
    const struct {
        bool outline, bold, shadow;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false},
                 {true, true, false},   {false, false, true}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "outline " << c.outline << " bold " << c.bold << " shadow " << c.shadow);
        label.outline = c.outline;
        label.bold = c.bold;
        label.shadow = c.shadow;
        // The label on Coins is the only text in the scene, so one entry is expected each time. An
        // entry left over from the case before would make the list too long.
        kit->ui->recordTexts(true);
        draw({1280, 720});
        kit->ui->recordTexts(false);
        std::vector<std::string> texts;
        for (const LaidOutText& t : kit->ui->recordedTexts()) texts.push_back(t.text);
        EXPECT_EQ(texts, std::vector<std::string>{"1250"});
    }
}

}  // namespace
}  // namespace jc
