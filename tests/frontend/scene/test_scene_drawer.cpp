/*
 * Builds small scenes and checks the frame that SceneDrawer collects from them: the items,
 * cameras, lights and lines, and the pictures that cameras draw for the UI. Most tests load a
 * scene, collect, and inspect the shared frame, then change the scene and collect again, since
 * changes show up only in the next collect. The picture tests also step the engine, because how
 * often a picture is redrawn depends on the time passed. The last test needs no scene and checks
 * how texture descriptions become bitmaps.
 */
#include "frontend/scene/scene_drawer.hpp"

#include "engine/driver/frame_driver.hpp"
#include "frontend/drawing_kit.hpp"
#include "frontend/offscreen_gl.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <set>

namespace jc {
namespace {

class SceneDrawerTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Borrowed from the kit, which owns it; without a kit it stays null.
        if (kit) drawer = kit->scene.get();
    }

    // The scene is built before this returns, so a builder may capture the test's locals by
    // reference and leave pointers to its objects in them.
    void load(std::function<void(Scene&)> build) {
        engine.registerScene("T", std::move(build));
        engine.loadSceneNow("T");
    }

    // Lets `seconds` of real time pass in one frame, then collects that frame.
    void collectAfter(double seconds) {
        engine.step(static_cast<float>(seconds));
        drawer->collect(engine, 0.0f, frame);
    }

    Engine engine;
    SceneDrawer* drawer = nullptr;
    Frame frame;
};

// Of the five objects made here, only the child may draw at first: the parent has no renderer, one
// object is inactive, and two have their renderer switched off.
TEST_F(SceneDrawerTest, DrawsWhatIsActiveAndEnabledWithWorldPlacement) {
    auto shared = std::make_shared<Material>();
    shared->color = Color::rgb(255, 0, 0);
    shared->setTextureOffset("_MainTex", {0.5f, 0.0f});
    load([&](Scene& s) {
        auto& parent = s.create("Parent");
        parent.transform().localPosition = {10, 0, 0};
        parent.transform().localRotation = heading(90.0f);
        auto& child = parent.createChild("Child");
        child.transform().localPosition = {0, 0, 2};
        child.addComponent<MeshRenderer>().material = shared;
        auto& hidden = s.create("Hidden");
        hidden.addComponent<MeshRenderer>();
        hidden.setActive(false);
        auto& off = s.create("Off");
        off.addComponent<MeshRenderer>().setEnabled(false);
        auto& figure = s.create("Santa");
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "santa";
        mesh->parts.push_back(MeshPart{Primitive::Capsule, {0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1}, Color::rgb(200, 0, 0)});
        figure.addComponent<SkinnedMeshRenderer>().mesh = mesh;
        figure.getComponent<SkinnedMeshRenderer>()->setEnabled(false);
    });
    drawer->collect(engine, 0.0f, frame);
    ASSERT_EQ(frame.items.size(), 1u);
    // A heading of 90° turns the child's +Z offset toward +X.
    const glm::vec3 at(frame.items[0].model[3]);
    // The offset (0, 0, 2) turns into (2, 0, 0), and the parent's (10, 0, 0) brings it to x = 12,
    // z = 0.
    EXPECT_NEAR(at.x, 12.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // Colour bytes arrive as fractions, 255 becoming 1, and the offset set under _MainTex reaches
    // the draw item.
    EXPECT_EQ(frame.items[0].material.colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(frame.items[0].material.textureOffset, glm::vec2(0.5f, 0.0f));

    // The skinned figure's drawing flag brings it in.
    FrameDriver(engine).component<SkinnedMeshRenderer>("Santa").setEnabled(true);
    drawer->collect(engine, 0.0f, frame);
    EXPECT_EQ(frame.items.size(), 2u);
}

TEST_F(SceneDrawerTest, CamerasLightsLinesAndTheEnvironment) {
    load([](Scene& s) {
        auto& main = s.create("Main");
        main.transform().localPosition = {0, 5, -10};
        main.addComponent<Camera>().depth = 0;
        auto& map = s.create("Map");
        auto& m = map.addComponent<Camera>();
        m.depth = 5;
        m.viewport = {0.7f, 0.7f, 0.3f, 0.3f};
        // Clearing depth alone leaves the main view's colours in place under this inset, while its
        // own objects are not hidden by the main view's depth.
        m.clearDepthOnly = true;
        m.orthographic = true;
        auto& env = s.create("Env").addComponent<Environment>();
        env.fogStart = 10;
        env.fogEnd = 50;
        auto& brake = s.create("Brake");
        brake.transform().localPosition = {1, 2, 3};
        auto& light = brake.addComponent<Light>();
        light.color = Color::rgb(255, 0, 0);
        light.range = 4;
        auto& wire = s.create("Wire");
        wire.transform().localPosition = {0, 10, 0};
        auto& line = wire.addComponent<LineRenderer>();
        // Makes the points relative to the wire: (0, 0, 5) on an object at (0, 10, 0) must come
        // out as (0, 10, 5).
        line.useWorldSpace = false;
        line.positions = {{0, 0, 0}, {0, 0, 5}};
    });
    drawer->collect(engine, 0.0f, frame);
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].position, glm::vec3(0, 5, -10));
    EXPECT_TRUE(frame.cameras[1].orthographic) << "the deeper camera draws last";
    EXPECT_FALSE(frame.cameras[1].clearColour);
    EXPECT_EQ(frame.cameras[1].viewport, glm::vec4(0.7f, 0.7f, 0.3f, 0.3f));
    EXPECT_EQ(frame.lighting.fogEnd, 50.0f);
    ASSERT_EQ(frame.lighting.pointLights.size(), 1u);
    // A light carries no place of its own; it shines from where its object stands.
    EXPECT_EQ(frame.lighting.pointLights[0].position, glm::vec3(1, 2, 3));
    ASSERT_EQ(frame.lines.size(), 1u);
    EXPECT_EQ(frame.lines[0].points[1], glm::vec3(0, 10, 5)) << "local points are placed by the object";
}

// Objects come off the render list, not a walk of the scene: a moved parent still carries its
// children, siblings sharing a parent each get their own place, and cameras of one depth still
// draw in the scene's order, whatever order they were switched on in.
TEST_F(SceneDrawerTest, ListedObjectsFollowTheirParentsAndCamerasKeepTheSceneOrder) {
    // Filled in by the builder so that the test can move the cart after the first collect.
    GameObject* cart = nullptr;
    load([&](Scene& s) {
        cart = &s.create("Cart");
        for (float x : {-1.0f, 1.0f}) {
            auto& runner = cart->createChild("Runner");
            runner.transform().localPosition = {x, 0, 0};
            runner.addComponent<MeshRenderer>();
        }
        s.create("House").addComponent<MeshRenderer>();
        auto& first = s.create("First").addComponent<Camera>();
        auto& second = s.create("Second").addComponent<Camera>();
        // An unusual angle that serves as a label, to recognise this camera in the collected
        // frame.
        second.fieldOfView = 30.0f;
        // Switched on in the other order.
        first.setEnabled(false);
        // Going off and on again puts this camera last in the order of switching on. A drawer that
        // followed that order would put it on top of the second one.
        first.setEnabled(true);
    });
    const auto xs = [&] {
        std::vector<float> out;
        for (const DrawItem& item : frame.items) out.push_back(item.model[3].x);
        return out;
    };
    drawer->collect(engine, 0.0f, frame);
    // Scene order: the two runners, then the house. Had the siblings shared one cached place, the
    // first two would be equal.
    EXPECT_EQ(xs(), (std::vector<float>{-1.0f, 1.0f, 0.0f}));
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[1].fieldOfView, 30.0f) << "the later one in the scene draws on top";

    cart->transform().localPosition = {10, 0, 0};
    drawer->collect(engine, 0.0f, frame);
    // Moving the parent by 10 takes the runners from -1 and 1 to 9 and 11, while the house, which
    // has no parent, stays at 0.
    EXPECT_EQ(xs(), (std::vector<float>{9.0f, 11.0f, 0.0f}));
}

// A camera shown by a RawImage draws into its own picture, not over the window.
TEST_F(SceneDrawerTest, CameraShownByARawImageDrawsIntoAPicture) {
    load([](Scene& s) {
        s.create("Main").addComponent<Camera>();
        auto& map = s.create("MapCamera").addComponent<Camera>();
        // The higher depth would normally draw this camera last, so finding it first below shows
        // that pictures go ahead of depth order.
        map.depth = 3;
        auto& ui = s.create("Canvas");
        ui.createChild("Map").addComponent<RawImage>().camera = &map;
    });
    drawer->collect(engine, 0.0f, frame);
    ASSERT_EQ(frame.cameras.size(), 2u);
    ASSERT_NE(frame.cameras[0].target, nullptr) << "pictures are drawn first";
    EXPECT_EQ(frame.cameras[1].target, nullptr);
    FrameDriver driver(engine);
    const Camera& map = driver.component<Camera>("MapCamera");
    ASSERT_NE(drawer->picture(map), nullptr);
    // The new size is only noted here; the picture has it after the next collect.
    drawer->sizePicture(map, {300, 200});
    drawer->collect(engine, 0.0f, frame);
    EXPECT_EQ(drawer->picture(map)->size(), glm::ivec2(300, 200));
    // Hiding the canvas hides the RawImage, so nothing shows this camera any more and its picture
    // is given up.
    driver.object("Canvas").setActive(false);
    drawer->collect(engine, 0.0f, frame);
    EXPECT_EQ(drawer->picture(map), nullptr);
    EXPECT_EQ(frame.cameras[1].target, nullptr);
}

// The camera draws into one picture while the UI shows another, drawn two frames before (the
// driver may still be finishing the frame before); the first frame, and the first after a new
// size, show the one being drawn, and the second the one drawn the frame before.
TEST_F(SceneDrawerTest, PicturesTakeTurnsSoTheUiShowsOneDrawnTwoFramesBefore) {
    load([](Scene& s) {
        auto& map = s.create("MapCamera").addComponent<Camera>();
        s.create("Canvas").createChild("Map").addComponent<RawImage>().camera = &map;
    });
    FrameDriver driver(engine);
    const Camera& map = driver.component<Camera>("MapCamera");
    // Drawn every frame (at most thirty a second): three pictures take turns.
    std::vector<const RenderTarget*> drawn;
    // Seven frames take the three pictures round twice and one further, so reuse is checked as
    // well as the start.
    for (int f = 0; f < 7; ++f) {
        SCOPED_TRACE(f);
        // A step of one full interval makes the picture due on every frame.
        collectAfter(SceneDrawer::kPictureInterval);
        ASSERT_NE(frame.cameras.at(0).target, nullptr);
        drawn.push_back(frame.cameras.at(0).target);
        const RenderTarget* shown = drawer->picture(map);
        // How many frames back the shown picture was drawn. Frames 0, 1 and 2 all show the first
        // picture, as the index comes to 0 each time (1-1-0, 2-1-1, 3-1-2); frame 3 shows the
        // second.
        const size_t age = f == 0 ? 0 : f == 1 ? 1 : 2;
        EXPECT_EQ(shown, drawn[drawn.size() - 1 - age]);
        // The guards also keep the indices in range: looking two back needs two entries, and three
        // back needs three.
        if (f >= 1) {
            EXPECT_NE(drawn[drawn.size() - 1], drawn[drawn.size() - 2]) << "not the one drawn the frame before";
        }
        if (f >= 2) {
            EXPECT_NE(drawn[drawn.size() - 1], drawn[drawn.size() - 3]) << "not the one being shown";
        }
    }
    // Three are needed when drawing every frame: one being drawn, one the driver may still be
    // working on, and one on show.
    EXPECT_EQ(std::set<const RenderTarget*>(drawn.begin(), drawn.end()).size(), 3u);
    // A new size starts the turns afresh: pictures of the old size are not shown again, so the
    // first frame after it shows the one being drawn.
    drawer->sizePicture(map, {300, 200});
    collectAfter(SceneDrawer::kPictureInterval);
    ASSERT_NE(drawer->picture(map), nullptr);
    EXPECT_EQ(drawer->picture(map), frame.cameras.at(0).target);
    EXPECT_EQ(drawer->picture(map)->size(), glm::ivec2(300, 200));
    collectAfter(SceneDrawer::kPictureInterval);
    EXPECT_EQ(frame.cameras.at(0).target->size(), glm::ivec2(300, 200));
    // On the second frame the UI is one behind, just as at f == 1 above.
    EXPECT_NE(drawer->picture(map), frame.cameras.at(0).target);
    // A switched-off camera draws nothing: from the frame after next its last picture stays up.
    const RenderTarget* last = frame.cameras.at(0).target;
    driver.object("MapCamera").getComponent<Camera>()->setEnabled(false);
    for (int i = 0; i < 3; ++i) {
        collectAfter(SceneDrawer::kPictureInterval);
        EXPECT_TRUE(frame.cameras.empty());
        // On the first frame without the camera an earlier picture may still be up, so that frame
        // is not checked.
        if (i >= 1) {
            EXPECT_EQ(drawer->picture(map), last);
        }
    }
}

// At sixty frames a second a picture is drawn every other frame; between, its camera rests
// and the picture shown stays up: the UI shows the one drawn two frames before, so two
// pictures take turns. At twenty it is drawn every frame, and a new size is drawn at once.
TEST_F(SceneDrawerTest, APictureIsDrawnAtMostThirtyTimesASecond) {
    load([](Scene& s) {
        s.create("Main").addComponent<Camera>();
        auto& map = s.create("MapCamera").addComponent<Camera>();
        s.create("Canvas").createChild("Map").addComponent<RawImage>().camera = &map;
    });
    FrameDriver driver(engine);
    const Camera& map = driver.component<Camera>("MapCamera");
    // Pictures come before the window's cameras, so a frame that draws one has two cameras with a
    // target on the first; a resting frame has the main camera alone.
    const auto drawsPicture = [&] { return frame.cameras.size() == 2 && frame.cameras[0].target != nullptr; };
    collectAfter(1.0 / 60.0);
    ASSERT_TRUE(drawsPicture());
    const RenderTarget* drawn = frame.cameras[0].target;
    std::set<const RenderTarget*> used{drawn};
    // The first frame drew at once. From then on each frame adds 1/60 s, so 1/30 s has built up at
    // f = 2, 4 and 6, and the odd frames rest.
    for (int f = 1; f <= 6; ++f) {
        SCOPED_TRACE(f);
        // Taken before the collect, to compare with what is shown after a resting frame.
        const RenderTarget* shownBefore = drawer->picture(map);
        collectAfter(1.0 / 60.0);
        ASSERT_EQ(drawsPicture(), f % 2 == 0);
        EXPECT_EQ(frame.cameras.back().target, nullptr) << "the main view draws every frame";
        if (drawsPicture()) {
            EXPECT_NE(frame.cameras[0].target, drawn);
            EXPECT_EQ(drawer->picture(map), drawn) << "the UI shows the one drawn two frames before";
            drawn = frame.cameras[0].target;
            used.insert(drawn);
        } else {
            EXPECT_EQ(drawer->picture(map), shownBefore) << "a resting picture keeps what it shows";
        }
    }
    // Two are enough here: the resting frame between draws gives the driver its spare frame, so
    // the picture drawn last time can go on show as the other is drawn.
    EXPECT_EQ(used.size(), 2u);
    // A frame of 1/20 s is longer than the interval, so the picture is due each time.
    for (int f = 0; f < 3; ++f) {
        collectAfter(1.0 / 20.0);
        EXPECT_TRUE(drawsPicture());
    }
    drawer->sizePicture(map, {300, 200});
    // One millisecond is far too short for a picture to fall due, so only the new size can have
    // caused this draw.
    collectAfter(0.001);
    ASSERT_TRUE(drawsPicture());
    EXPECT_EQ(frame.cameras[0].target->size(), glm::ivec2(300, 200));
}

TEST_F(SceneDrawerTest, BuiltMeshesAreUploadedOncePerName) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cart";
    mesh->parts.push_back(MeshPart{Primitive::Cube, {0, 0.5f, 0}, {1, 0, 0, 0}, {1, 1, 2}, Color::rgb(255, 0, 0)});
    mesh->parts.push_back(MeshPart{Primitive::Wedge, {0, 1.2f, 0.5f}, {1, 0, 0, 0}, {1, 0.4f, 1}, Color::white()});
    load([&](Scene& s) {
        for (int i = 0; i < 5; ++i) s.create("Cart" + std::to_string(i)).addComponent<MeshRenderer>().mesh = mesh;
    });
    drawer->collect(engine, 0.0f, frame);
    ASSERT_EQ(frame.items.size(), 5u);
    // All five objects must carry the same handle, so the mesh is built and uploaded once and not
    // once per object.
    for (const DrawItem& item : frame.items) EXPECT_EQ(item.mesh, frame.items[0].mesh);
    const MeshData built = MeshLibrary::build(*mesh);
    // The cube has 6 faces of 2 triangles, 12 in all; the wedge has 3 four-sided faces and 2
    // triangular ends, which makes 8.
    EXPECT_EQ(built.indices.size() / 3, 12u + 8u);
}

// A picture is made on the CPU, so no window or kit is needed. Trouble is reported through the
// string, and a bitmap comes back even then.
TEST(TextureLibrary, PatternsPixelsAndBadPixels) {
    Texture arrows;
    arrows.name = "sign";
    arrows.pattern = "arrows";
    std::string problem;
    EXPECT_EQ(TextureLibrary::picture(arrows, &problem).width, 256);
    EXPECT_TRUE(problem.empty());

    Texture pixels;
    pixels.name = "face";
    pixels.width = 2;
    pixels.height = 1;
    // Two texels of four bytes, red then green: texel (1, 0) is read from bytes 4 to 7.
    pixels.rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    const Bitmap two = TextureLibrary::picture(pixels, &problem);
    EXPECT_EQ(two.at(1, 0), glm::u8vec4(0, 255, 0, 255));

    // One byte short: 2 x 1 texels need 8 bytes and 7 are left, so the pixels are refused as a
    // whole and not read part way.
    pixels.rgba.pop_back();
    const Bitmap broken = TextureLibrary::picture(pixels, &problem);
    EXPECT_NE(problem.find("7 bytes"), std::string::npos) << problem;
    EXPECT_EQ(broken.at(0, 0), glm::u8vec4(255, 255, 255, 255)) << "drawn plain in colorA";

    Texture unknown;
    unknown.name = "odd";
    unknown.pattern = "plaid";
    // Drops the message about the broken pixels, so that the text searched below comes from this
    // call.
    problem.clear();
    TextureLibrary::picture(unknown, &problem);
    EXPECT_NE(problem.find("plaid"), std::string::npos);
}

}  // namespace
}  // namespace jc
