// Frame cost of a town scene like the level's at 1280×720: a few thousand objects, the chase
// camera, the map camera in its corner and a screen of UI text. Runs on whatever GL the
// offscreen driver gives (llvmpipe here). Run: SDL_VIDEODRIVER=offscreen jinglecart_render_bench
#include "bench/render_counters.hpp"
#include "frontend/gl/gl_window.hpp"
#include "frontend/gl/renderer.hpp"
#include "frontend/render/mesh_builder.hpp"
#include "frontend/render/texture_generator.hpp"
#include "frontend/scene/mesh_library.hpp"
#include "frontend/ui/ui_renderer.hpp"
#include "scenes/cart_models.hpp"
#include "scenes/level_props.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <string>

namespace {

using namespace jc;

// Applies scale first, then a turn of heading degrees about the vertical axis, then the move to p,
// so s is measured along the model's own axes whatever its heading.
glm::mat4 placed(glm::vec3 p, float heading, glm::vec3 s = glm::vec3(1.0f)) {
    return glm::scale(
        glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0))),
        s);
}

// A bit of the layer mask, not an index: items carrying it drop out of the map camera, whose mask
// is its complement.
constexpr uint32_t kDetailLayer = 2;

// A frame filled once by the constructor and drawn unchanged every iteration, so the timed loop
// holds no scene building. Its mesh and texture handles come from the renderer passed in, so it
// must be drawn with that one.
struct TownScene {
    Frame frame;

    explicit TownScene(Renderer& r) {
        const MeshHandle box = r.addMesh(MeshBuilder().box(glm::mat4(1.0f)).build());
        // Same geometry as box under a handle of its own: add picks the layer by handle, so laying
        // the streets with box would take them off the map.
        const MeshHandle slab = r.addMesh(MeshBuilder().box(glm::mat4(1.0f)).build());
        const MeshHandle ground = r.addMesh(MeshBuilder().plane(glm::mat4(1.0f), glm::vec4(1.0f), 8).build());
        // The town's own models, as the game draws them.
        const MeshHandle house = r.addMesh(MeshLibrary::build(*scenes::props::house(0, 0)));
        const MeshHandle tree = r.addMesh(MeshLibrary::build(*scenes::props::tree()));
        const MeshHandle car = r.addMesh(MeshLibrary::build(*scenes::props::car(0)));
        // The cart as the game draws it: the Spencer sleigh, Santa in the seat, its four stags.
        const scenes::CartLook& look = scenes::cartLook(4);
        const MeshHandle cart = r.addMesh(MeshLibrary::build(*look.body));
        const MeshHandle santa = r.addMesh(MeshLibrary::build(*scenes::seatedSanta()));
        const MeshHandle deer = r.addMesh(MeshLibrary::build(*look.team.front().mesh));
        const MeshHandle lamp = r.addMesh(MeshLibrary::build(*scenes::props::lamp()));
        const MeshHandle quad = r.addMesh(MeshBuilder().quad(glm::mat4(1.0f)).build());
        const TextureHandle snow = r.addTexture(texgen::snow(256, 5));
        const TextureHandle road = r.addTexture(texgen::roadMarkings(256));
        const TextureHandle arrows = r.addTexture(texgen::arrowSign(256, 64, {20, 90, 200, 200}, {255, 255, 255, 255}));

        // The pointer returned points into frame.items and may dangle after the next push_back, so
        // callers finish with it before adding again.
        auto add = [&](MeshHandle mesh, glm::mat4 model, glm::vec4 colour, TextureHandle tex = 0) {
            DrawItem item;
            item.mesh = mesh;
            if (mesh == tree || mesh == lamp || mesh == box) item.layers = kDetailLayer;
            item.model = model;
            item.material.colour = colour;
            item.material.texture = tex;
            frame.items.push_back(item);
            return &frame.items.back();
        };
        add(ground, placed({0, 0, 0}, 0, {40, 1, 40}), {1, 1, 1, 1}, snow)->material.textureScale = {40, 40};
        // A grid of streets every 40 m with houses, trees and lamps along them.
        for (int gx = -5; gx <= 5; ++gx) {
            // 11 by 11 crossings, centred from -200 to 200 on both axes. Each adds 2 street
            // pieces, 4 houses, 10 trees, 4 lamps and 6 boxes: 26 items, 3146 over the grid.
            for (int gz = -5; gz <= 5; ++gz) {
                const glm::vec3 c(gx * 40.0f, 0.0f, gz * 40.0f);
                // The offset of 20, half the street spacing, centres the piece between this
                // crossing and the next; the small height keeps it off the ground plane at 0.
                add(slab, placed(c + glm::vec3(0, 0.02f, 20), 0, {8, 0.04f, 40}), {1, 1, 1, 1}, road)
                    ->material.textureScale = {1, 5};
                add(slab, placed(c + glm::vec3(20, 0.02f, 0), 90, {8, 0.04f, 40}), {1, 1, 1, 1}, road)
                    ->material.textureScale = {1, 5};
                for (int k = 0; k < 4; ++k) {
                    // k % 2 picks the side in x and k / 2 the side in z, so k = 0 to 3 gives
                    // (-9,-9), (9,-9), (-9,9) and (9,9) about the middle of the block.
                    const float hx = (k % 2 ? 9.0f : -9.0f), hz = (k / 2 ? 9.0f : -9.0f);
                    // The & 3 gives 0 to 3 for negative sums too, where % could go below zero. For
                    // gx = gz = -5 and k = 0 the sum is -50, the masked value 2 and the tint about
                    // 0.92; the range is 0.75 to 1.
                    const float tint = 0.75f + 0.25f * static_cast<float>((gx * 7 + gz * 3 + k) & 3) / 3.0f;
                    add(house, placed(c + glm::vec3(hx + 20, 0, hz + 20), static_cast<float>(k * 90)),
                        {tint, 1, tint, 1});
                }
                for (int t = 0; t < 10; ++t)
                    add(tree,
                        placed(c + glm::vec3(t * 3.7f - 16.0f, 0, (t % 2 ? 6.0f : -6.0f) + 20), t * 40.0f,
                               glm::vec3(0.7f + 0.05f * static_cast<float>(t % 5))),
                        {1, 1, 1, 1});
                for (int l = 0; l < 4; ++l) add(lamp, placed(c + glm::vec3(5.0f, 0, l * 10.0f), 0), {1, 1, 1, 1});
                for (int g = 0; g < 6; ++g)
                    add(box, placed(c + glm::vec3(-5.0f, 0.4f, g * 6.0f), g * 15.0f, glm::vec3(0.8f)),
                        {0.9f, 0.2f + 0.1f * g, 0.2f, 1});
            }
        }
        // Three rows of ten: i / 10 is an integer division, so z is 20, 60 or 100.
        for (int i = 0; i < 30; ++i)
            add(car, placed({(i % 10) * 37.0f - 180.0f, 0, 20.0f + (i / 10) * 40.0f}, 90.0f),
                {0.2f + 0.02f * i, 0.4f, 0.8f, 1});
        // The cart stands unturned at the origin, which lets look.seat and member.at serve
        // directly as world positions below. Moving the cart means moving Santa and the team with
        // it.
        add(cart, placed({0, 0, 0}, 0), {1, 1, 1, 1});
        add(santa, placed(look.seat, 0), {1, 1, 1, 1});
        for (const scenes::TeamMember& member : look.team)
            add(deer, placed(member.at, 0, glm::vec3(member.scale)), {1, 1, 1, 1});
        for (int a = 0; a < 12; ++a) {
            DrawItem* sign = add(quad, placed({0, 3.0f, 12.0f + a * 20.0f}, 0, {3, 1, 1}), {1, 1, 1, 1}, arrows);
            sign->material.unlit = true;
            sign->material.textureOffset = {0.3f, 0};
        }
        // Eight by five lights 10 apart; with a range of 8, neighbours overlap.
        for (int i = 0; i < 40; ++i) {
            PointLight light;
            light.position = {(i % 8) * 10.0f - 40.0f, 4.2f, (i / 8) * 10.0f};
            light.colour = {1, 0.85f, 0.6f};
            light.range = 8.0f;
            frame.lighting.pointLights.push_back(light);
        }
        LineItem route;
        for (int p = 0; p < 20; ++p) route.points.push_back({std::sin(p * 0.3f) * 6.0f, 0.3f, p * 8.0f});
        route.width = 0.6f;
        route.colour = {1, 0.9f, 0.1f, 1};
        frame.lines.push_back(route);

        CameraView chase;
        chase.position = {0, 6, -16};
        // From (0, 6, -16) this direction passes through (0, 1.5, 0), just above the cart's
        // origin.
        chase.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -4.5f, 16)), glm::vec3(0, 1, 0));
        chase.fieldOfView = 55.0f;
        chase.farClip = 400.0f;
        CameraView map;
        map.position = {0, 120, 0};
        // Looking straight down, the usual up vector (0, 1, 0) would be parallel to the view and
        // fix no rotation, so world z serves as up.
        map.rotation = glm::quatLookAtLH(glm::vec3(0, -1, 0), glm::vec3(0, 0, 1));
        map.orthographic = true;
        map.orthographicSize = 60.0f;
        map.viewport = {0.74f, 0.64f, 0.24f, 0.33f};
        map.fog = false;
        // The map shows the streets, houses and traffic, not every tree and lamp.
        map.layerMask = ~kDetailLayer;
        // The map must stay last: the benchmark removes it with pop_back for the chase-only run.
        frame.cameras = {chase, map};
    }
};

// The window comes first because the renderer and the interface need its GL context, and being
// declared first it is destroyed last, after the objects that use that context. Likewise atlas
// outlives the font, ui and sprites that were handed it.
void BM_RenderTownFrame(benchmark::State& state) {
    std::string error;
    auto window = bench::openBenchWindow(state, error);
    if (!window) return;
    auto renderer = Renderer::create(window->glslPrefix(), &error);
    TextureAtlas atlas;
    auto font = GlyphCache::open(atlas, GlyphCache::kDefaultFontPath, GlyphCache::kDefaultFaceIndex, &error);
    auto ui = UiRenderer::create(window->glslPrefix(), atlas, font.get(), &error);
    if (!renderer || !ui) {
        state.SkipWithError(error.c_str());
        return;
    }
    SpriteRegistry sprites(atlas);
    // The loop dereferences what find returns for its sprite names, so the registry has to be
    // filled before the first frame.
    sprites.addDefaults();
    TownScene scene(*renderer);
    if (state.range(0) == 0) scene.frame.cameras.pop_back();
    const glm::ivec2 size = window->drawableSize();
    RenderStats stats;
    UiStats uiStats;
    int clock = 0;
    bench::FrameClock frames;
    // Started after all meshes, textures and the scene are made, so setup stays out of the frame
    // figures.
    frames.start();
    for (auto _ : state) {
        stats = renderer->render(scene.frame, size);
        ui->begin(size);
        TextStyle label;
        label.size = 30.0f;
        label.hAlign = HAlign::Centre;
        label.vAlign = VAlign::Middle;
        ui->slicedSprite(ScreenRect{490, 10, 300, 60}, *sprites.find("ui/rounded"), {0, 0, 0, 0.5f});
        // The text changes once every 60 frames: frames 0 to 59 show 59, frame 60 shows 58, and
        // after 3600 frames the count starts over. The other labels stay the same.
        ui->text(ScreenRect{490, 10, 300, 60}, "00:" + std::to_string(59 - (clock++ / 60) % 60), label);
        ui->sprite(ScreenRect{20, 20, 48, 48}, *sprites.find("ui/coin"));
        ui->text(ScreenRect{76, 20, 200, 48}, "1250", label);
        for (int b = 0; b < 4; ++b)
            ui->slicedSprite(ScreenRect{20.0f + b * 150.0f, 600, 130, 100}, *sprites.find("ui/rounded"),
                             {1, 1, 1, 0.6f});
        ui->text(ScreenRect{340, 660, 600, 50}, "正在打电话给你 Santa, answer the call!", label);
        uiStats = ui->end();
        // No glFinish: like the game, the driver may draw one frame while the next is queued.
        window->swap();
    }
    // Waits for frames still queued in the driver; stopping the clock without it would leave their
    // drawing out of the time.
    glFinish();
    frames.stop();
    // These counts are the last frame's, not averages, as stats and uiStats are overwritten on
    // each pass.
    state.counters["draw_calls"] = stats.drawCalls + uiStats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["culled"] = stats.culled;
    state.counters["triangles"] = stats.triangles;
    bench::addFrameRateCounters(state, frames);
}
// Argument: 1 with the map camera in its corner, 0 the chase view alone.
BENCHMARK(BM_RenderTownFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

// Defines the program's main, so just one source file linked into the executable may have it.
BENCHMARK_MAIN();
