#include "frontend/gl/renderer.hpp"

#include "frontend/offscreen_gl.hpp"
#include "frontend/render/mesh_builder.hpp"
#include "frontend/render/texture_generator.hpp"
#include "frontend/scene/mesh_library.hpp"
#include "scenes/level_props.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace jc {
namespace {

glm::mat4 placed(glm::vec3 position, float headingDegrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    // A heading turns +Z toward +X: a positive angle about +Y in the left-handed frame.
    m = m * glm::mat4_cast(glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)));
    return glm::scale(m, scale);
}

CameraView cameraAt(glm::vec3 position, glm::vec3 target) {
    CameraView camera;
    camera.position = position;
    // quatLookAtLH gives the rotation whose +Z looks along the direction.
    camera.rotation = glm::quatLookAtLH(glm::normalize(target - position), glm::vec3(0, 1, 0));
    return camera;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = test::offscreenWindow();
        JC_REQUIRE_GL(window);
        std::string error;
        renderer = Renderer::create(window->glslPrefix(), &error);
        ASSERT_TRUE(renderer) << error;
        box = renderer->addMesh(MeshBuilder().box(glm::mat4(1.0f)).build());
    }

    Bitmap draw(const Frame& frame, RenderStats* stats = nullptr) {
        const RenderStats s = renderer->render(frame, window->drawableSize());
        if (stats) *stats = s;
        return readFramebuffer(window->drawableSize());
    }

    GlWindow* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    MeshHandle box = 0;
};

// The camera looks along +Z with +X on the right: a red box at +X must land on the right half
// of the picture and a blue one at -X on the left, or the picture is mirrored.
TEST_F(RendererTest, PlusXIsOnTheRightAndPlusYIsUp) {
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 0, -10}, {0, 0, 0}));
    frame.cameras[0].fog = false;
    DrawItem red;
    red.mesh = box;
    red.model = placed({3, 0, 0});
    red.material.colour = {1, 0, 0, 1};
    red.material.unlit = true;
    DrawItem blue = red;
    blue.model = placed({-3, 0, 0});
    blue.material.colour = {0, 0, 1, 1};
    DrawItem green = red;
    green.model = placed({0, 3, 0});
    green.material.colour = {0, 1, 0, 1};
    frame.items = {red, blue, green};
    const Bitmap image = draw(frame);
    test::keepPicture(image, "renderer_axes.png");

    const glm::u8vec4 right = image.at(image.width / 2 + 187, image.height / 2);
    const glm::u8vec4 left = image.at(image.width / 2 - 187, image.height / 2);
    const glm::u8vec4 top = image.at(image.width / 2, image.height / 2 - 187);
    EXPECT_GT(right.r, 200);
    EXPECT_LT(right.b, 50);
    EXPECT_GT(left.b, 200);
    EXPECT_LT(left.r, 50);
    EXPECT_GT(top.g, 200);
}

// Back faces are culled, so a wrong winding would leave only the far inside walls visible,
// which the sun does not light; the lit front face must be brighter than the unlit sides.
TEST_F(RendererTest, FrontFacesFaceTheCameraAndTheSunLightsThem) {
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 0, -5}, {0, 0, 0}));
    frame.cameras[0].fog = false;
    frame.lighting.sunDirection = {0, 0, 1};
    DrawItem item;
    item.mesh = box;
    item.model = placed({0, 0, 0}, 0.0f, {2, 2, 2});
    frame.items.push_back(item);
    const Bitmap lit = draw(frame);
    frame.lighting.sunDirection = {0, 0, -1};
    const Bitmap dark = draw(frame);
    const glm::u8vec4 a = lit.at(lit.width / 2, lit.height / 2);
    const glm::u8vec4 b = dark.at(dark.width / 2, dark.height / 2);
    EXPECT_GT(static_cast<int>(a.r), static_cast<int>(b.r) + 80);
}

TEST_F(RendererTest, ThousandsOfItemsOfFewMeshesStayWithinAFewDraws) {
    const MeshHandle tree = renderer->addMesh(MeshLibrary::build(*scenes::props::tree()));
    const MeshHandle house = renderer->addMesh(MeshLibrary::build(*scenes::props::house(0, 0)));
    const TextureHandle snow = renderer->addTexture(texgen::snow(128, 7));
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 60, -120}, {0, 0, 0}));
    for (int i = 0; i < 3000; ++i) {
        DrawItem item;
        item.mesh = (i % 3 == 0) ? house : (i % 3 == 1) ? tree : box;
        item.model = placed({(i % 60) * 4.0f - 120.0f, 0, (i / 60) * 4.0f - 100.0f}, static_cast<float>(i * 37 % 360));
        item.material.colour = glm::vec4(0.5f + 0.5f * static_cast<float>(i % 7) / 6.0f, 0.8f, 0.9f, 1);
        if (i % 3 == 2) item.material.texture = snow;
        frame.items.push_back(item);
    }
    RenderStats stats;
    draw(frame, &stats);
    EXPECT_LE(stats.drawCalls, 3);
    EXPECT_EQ(stats.instances + stats.culled, 3000);
}

TEST_F(RendererTest, MapCameraDrawsInItsCornerOverTheMainView) {
    Frame frame;
    CameraView main = cameraAt({0, 2, -10}, {0, 0, 0});
    main.background = {1, 1, 1, 1};
    CameraView map = cameraAt({0, 50, 0}, {0, 0, 0.01f});
    map.viewport = {0.75f, 0.7f, 0.25f, 0.3f};
    map.background = {0, 0, 0, 1};
    map.orthographic = true;
    map.orthographicSize = 20.0f;
    map.fog = false;
    frame.cameras = {main, map};
    const Bitmap image = draw(frame);
    test::keepPicture(image, "renderer_map_camera.png");
    const glm::u8vec4 corner = image.at(image.width - 10, 10);
    const glm::u8vec4 elsewhere = image.at(10, image.height - 10);
    EXPECT_LT(corner.r, 10);
    EXPECT_GT(elsewhere.r, 245);
}

TEST_F(RendererTest, LinesAndSeeThroughItemsAreDrawn) {
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 0, -10}, {0, 0, 0}));
    frame.cameras[0].background = {0, 0, 0, 1};
    frame.cameras[0].fog = false;
    LineItem line;
    line.points = {{-4, -1, 0}, {0, 1, 0}, {4, -1, 0}};
    line.width = 0.5f;
    line.colour = {1, 1, 0, 1};
    frame.lines.push_back(line);
    DrawItem glass;
    glass.mesh = box;
    glass.model = placed({0, -3, 0}, 0.0f, {3, 1, 1});
    glass.material.colour = {0, 0, 1, 0.5f};
    glass.material.unlit = true;
    frame.items.push_back(glass);
    RenderStats stats;
    const Bitmap image = draw(frame, &stats);
    EXPECT_EQ(stats.drawCalls, 2);
    const glm::u8vec4 onLine = image.at(image.width / 2, image.height / 2 - 62);
    EXPECT_GT(onLine.r, 200);
    EXPECT_GT(onLine.g, 200);
    const glm::u8vec4 throughGlass = image.at(image.width / 2, image.height / 2 + 186);
    EXPECT_NEAR(throughGlass.b, 128, 12);
}

// A see-through box of the same mesh as a solid one still blends: it is its own group.
TEST_F(RendererTest, SeeThroughItemNeverJoinsTheSolidGroupOfItsMesh) {
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 0, -10}, {0, 0, 0}));
    frame.cameras[0].background = {0, 0, 0, 1};
    frame.cameras[0].fog = false;
    DrawItem solid;
    solid.mesh = box;
    solid.model = placed({-3, 0, 0}, 0.0f, {2, 2, 2});
    solid.material.colour = {1, 0, 0, 1};
    solid.material.unlit = true;
    DrawItem glass = solid;
    glass.model = placed({3, 0, 0}, 0.0f, {2, 2, 2});
    glass.material.colour = {0, 0, 1, 0.5f};
    frame.items = {solid, glass};
    RenderStats stats;
    const Bitmap image = draw(frame, &stats);
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_NEAR(image.at(image.width / 2 + 187, image.height / 2).b, 128, 12);
    EXPECT_GT(image.at(image.width / 2 - 187, image.height / 2).r, 250);
}

TEST_F(RendererTest, TextureOffsetScrollsTheTexture) {
    Bitmap half(2, 1);
    half.set(0, 0, {255, 0, 0, 255});
    half.set(1, 0, {0, 255, 0, 255});
    const TextureHandle tex = renderer->addTexture(half, TextureOptions{true, false, true});
    const MeshHandle quad = renderer->addMesh(MeshBuilder().quad(glm::mat4(1.0f)).build());
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 0, -2}, {0, 0, 0}));
    frame.cameras[0].fog = false;
    DrawItem item;
    item.mesh = quad;
    item.model = placed({0, 0, 0}, 0.0f, {4, 4, 1});
    item.material.texture = tex;
    item.material.unlit = true;
    frame.items.push_back(item);
    const Bitmap before = draw(frame);
    frame.items[0].material.textureOffset = {0.5f, 0.0f};
    const Bitmap after = draw(frame);
    const glm::u8vec4 a = before.at(before.width / 2 - 100, before.height / 2);
    const glm::u8vec4 b = after.at(after.width / 2 - 100, after.height / 2);
    EXPECT_GT(a.r, 200);
    EXPECT_GT(b.g, 200);
}

// Each object is lit by the two nearest lamps that reach it. A row of blocks, each with a lamp
// before it, glows at every lamp however many there are; one long wall under three lamps glows
// at the two nearest its middle and stays dark at the third. An unlit sign under a lamp keeps
// its own colour.
TEST_F(RendererTest, PointLightsLightEachObjectByTheTwoNearestThatReachIt) {
    Frame frame;
    frame.cameras.push_back(cameraAt({0, 0, -20}, {0, 0, 0}));
    CameraView& camera = frame.cameras[0];
    camera.fog = false;
    frame.lighting.sunColour = glm::vec3(0.0f);
    frame.lighting.skyAmbient = frame.lighting.groundAmbient = glm::vec3(0.2f);
    const glm::ivec2 size = window->drawableSize();
    const glm::mat4 viewProjection =
        camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y)) * camera.viewMatrix();
    const auto pixelOf = [&](glm::vec3 world) {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x),
                          (0.5f - ndc.y * 0.5f) * static_cast<float>(size.y));
    };
    const auto lampAt = [](glm::vec3 position) {
        PointLight lamp;
        lamp.position = position;
        lamp.colour = {1, 0.3f, 0.2f};
        lamp.intensity = 2.0f;
        lamp.range = 1.2f;
        return lamp;
    };
    const auto redAt = [&](const Bitmap& picture, glm::vec3 world) {
        const glm::ivec2 spot = pixelOf(world);
        return static_cast<int>(picture.at(spot.x, spot.y).r);
    };
    // Blocks stand on either side in turn, each farther from the camera than the one before.
    const auto blockX = [](int i) { return (i % 2 ? -1.6f : 1.6f) * static_cast<float>(i); };
    for (const int count : {1, 3, 12}) {
        SCOPED_TRACE(count);
        frame.items.clear();
        frame.lighting.pointLights.clear();
        for (int i = 0; i < count; ++i) {
            DrawItem block;
            block.mesh = box;
            block.model = placed({blockX(i), 0, 0.5f}, 0.0f, {1.4f, 2, 1});
            frame.items.push_back(block);
        }
        const Bitmap dark = draw(frame);
        for (int i = 0; i < count; ++i) frame.lighting.pointLights.push_back(lampAt({blockX(i), 0, -0.5f}));
        const Bitmap lit = draw(frame);
        for (int i = 0; i < count; ++i)
            EXPECT_GT(redAt(lit, {blockX(i), 0, 0}), redAt(dark, {blockX(i), 0, 0}) + 60) << "block " << i;
    }

    DrawItem wall;
    wall.mesh = box;
    wall.model = placed({0, 0, 0.5f}, 0.0f, {16, 2, 1});
    DrawItem sign = wall;
    sign.model = placed({0, -3, 0.5f}, 0.0f, {4, 2, 1});
    sign.material.unlit = true;
    sign.material.colour = {0.5f, 0.5f, 0.5f, 1};
    frame.items = {wall, sign};
    frame.lighting.pointLights.clear();
    const Bitmap dark = draw(frame);
    frame.lighting.pointLights = {lampAt({6, 0, -0.5f}), lampAt({-1, 0, -0.5f}), lampAt({2, 0, -0.5f}),
                                  lampAt({0, -3, -0.5f})};
    const Bitmap lit = draw(frame);
    EXPECT_GT(redAt(lit, {-1, 0, 0}), redAt(dark, {-1, 0, 0}) + 60) << "the nearest lamp to the wall's middle";
    EXPECT_GT(redAt(lit, {2, 0, 0}), redAt(dark, {2, 0, 0}) + 60) << "the second nearest";
    EXPECT_NEAR(redAt(lit, {6, 0, 0}), redAt(dark, {6, 0, 0}), 2) << "the third lights nothing";
    EXPECT_EQ(redAt(lit, {0, -3, 0}), redAt(dark, {0, -3, 0})) << "the unlit sign";
}

// A box a few pixels across is drawn; the same box so far away (or on a map of so large an
// area) that it would be under two pixels across is not, and counts as culled.
TEST_F(RendererTest, ObjectsUnderTwoPixelsAcrossAreNotDrawn) {
    struct Case {
        const char* what;
        bool orthographic;
        float sizeOrDistance;
        bool drawn;
    };
    const Case cases[] = {
        {"near", false, 20.0f, true},
        {"far beyond two pixels", false, 900.0f, false},
        {"small map", true, 30.0f, true},
        {"map of a whole town", true, 800.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame;
        CameraView camera =
            c.orthographic ? cameraAt({0, 0, -50}, {0, 0, 0}) : cameraAt({0, 0, -c.sizeOrDistance}, {0, 0, 0});
        camera.orthographic = c.orthographic;
        camera.orthographicSize = c.sizeOrDistance;
        camera.farClip = 2000.0f;
        camera.fog = false;
        camera.background = {0, 0, 0, 1};
        frame.cameras.push_back(camera);
        DrawItem item;
        item.mesh = box;
        item.material.unlit = true;
        frame.items.push_back(item);
        RenderStats stats;
        const Bitmap image = draw(frame, &stats);
        EXPECT_EQ(stats.instances, c.drawn ? 1 : 0);
        EXPECT_EQ(stats.culled, c.drawn ? 0 : 1);
        EXPECT_EQ(image.at(image.width / 2, image.height / 2).r > 128, c.drawn);
    }
}

// A camera whose every pixel a later camera clears and draws again is not drawn at all (the
// town map's camera while its panel is closed); one that any of its pixels survive is.
TEST_F(RendererTest, CameraWhollyRedrawnByALaterOneIsSkipped) {
    struct Case {
        const char* what;
        glm::vec4 laterViewport;
        bool laterClearsColour;
        bool laterClearsDepth;
        bool firstDrawn;
    };
    const Case cases[] = {
        {"full view over it", {0, 0, 1, 1}, true, true, false},
        {"keeps its depth", {0, 0, 1, 1}, true, false, true},
        {"draws over its colour", {0, 0, 1, 1}, false, true, true},
        {"a corner over it", {0.7f, 0.7f, 0.3f, 0.3f}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame;
        CameraView first = cameraAt({0, 0, -10}, {0, 0, 0});
        first.viewport = {0.1f, 0.1f, 0.8f, 0.8f};
        CameraView later = cameraAt({0, 0, -10}, {0, 0, 0});
        later.viewport = c.laterViewport;
        later.clearColour = c.laterClearsColour;
        later.clearDepth = c.laterClearsDepth;
        frame.cameras = {first, later};
        DrawItem item;
        item.mesh = box;
        frame.items.push_back(item);
        RenderStats stats;
        draw(frame, &stats);
        EXPECT_EQ(stats.instances, c.firstDrawn ? 2 : 1);
    }
}

}  // namespace
}  // namespace jc
