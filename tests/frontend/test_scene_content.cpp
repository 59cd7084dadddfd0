// Every scene the game builds names only what exists: each sound a source asks for is in the
// game's sound list and has a clip (or is the motor's hum), each button and pedal binding names
// a method its target has, each sprite is registered and each texture is one the frontend draws.
#include "engine/driver/frame_driver.hpp"
#include "frontend/audio/clip_synth.hpp"
#include "frontend/scene/texture_library.hpp"
#include "frontend/ui/sprite_registry.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/state/sound_names.hpp"
#include "scenes/scenes.hpp"

#include <gtest/gtest.h>

#include <set>

namespace jc {
namespace {

// Walks an object tree and reports each broken name as a test failure, counting what it looked at
// so that the test can tell a clean walk from one that found nothing.
class SceneContent {
public:
    explicit SceneContent(Engine& engine) : engine_(engine) {}

    void check(const GameObject& object) {
        // The traces nest with the recursion, so a failure lists the paths from the root down to
        // the object at fault.
        SCOPED_TRACE(object.path());
        for (const AudioSource* source : object.getComponents<AudioSource>()) {
            EXPECT_TRUE(sounds::known(source->clip)) << "no sound named '" << source->clip << "'";
            if (source->clip != sounds::kEngine) {
                EXPECT_FALSE(ClipSynth::byName(source->clip).empty()) << source->clip;
            }
            ++sounds_;
        }
        if (const Button* button = object.getComponent<Button>()) {
            bindings(button->onClick);
            // A button without a picture for one of these states leaves its path empty, which
            // sprite() accepts.
            for (const std::string* sprite :
                 {&button->spriteState.highlighted, &button->spriteState.pressed, &button->spriteState.disabled})
                this->sprite(*sprite);
        }
        if (const EventTrigger* trigger = object.getComponent<EventTrigger>()) {
            bindings(trigger->onPointerDown);
            bindings(trigger->onPointerUp);
        }
        if (const Image* image = object.getComponent<Image>()) sprite(image->sprite);
        if (const RawImage* raw = object.getComponent<RawImage>(); raw && raw->texture) texture(*raw->texture);
        for (const MeshRenderer* r : object.getComponents<MeshRenderer>()) material(r->material.get());
        for (const SkinnedMeshRenderer* r : object.getComponents<SkinnedMeshRenderer>()) material(r->material.get());
        for (const LineRenderer* r : object.getComponents<LineRenderer>()) material(r->material.get());
        // No step asks whether an object is active, so panels that start hidden are checked too.
        for (const auto& child : object.children()) check(*child);
    }

    // These run on over all the scenes one checker is given; they are never reset.
    int sounds_ = 0, bindings_ = 0, textures_ = 0;

private:
    void bindings(const std::vector<Binding>& list) {
        for (const Binding& b : list) {
            // The target is dereferenced next, so a missing one ends this list. Only this function
            // returns: check() goes on with the object's other parts.
            ASSERT_TRUE(b.target) << "a binding of " << b.method << " has no target";
            EXPECT_NE(b.target->methods().find(b.method), nullptr)
                << b.target->typeName() << " has no method " << b.method;
            ++bindings_;
        }
    }
    void sprite(const std::string& path) {
        // A path passes if the engine's resources hold it or the registry counts it as a default.
        if (!path.empty()) {
            EXPECT_TRUE(engine_.resources().sprite(path) || SpriteRegistry::isDefault(path))
                << "no sprite '" << path << "'";
        }
    }
    void material(const Material* m) {
        // A renderer without a material, or a material's empty texture slot, names nothing and is
        // passed over.
        if (!m) return;
        for (const auto& [property, tex] : m->textures)
            if (tex) texture(*tex);
    }
    void texture(const Texture& t) {
        std::string problem;
        // Only the complaint matters here, so the picture itself is dropped; a texture that can be
        // drawn leaves the text empty.
        TextureLibrary::picture(t, &problem);
        EXPECT_EQ(problem, "");
        ++textures_;
    }

    Engine& engine_;
};

TEST(SceneContent, EverySceneNamesOnlySoundsBindingsSpritesAndTexturesThatExist) {
    // Each build gets its own engine, store and checker, so neither can lean on the other's scenes
    // or counts.
    for (const bool classic : {false, true}) {
        Engine engine;
        // The mode and level are chosen before any scene is registered or loaded.
        engine.store().setInt(keys::kMode, 1);
        engine.store().setInt(keys::kLevelIndex, 1);
        GameSettings settings;
        settings.classic = classic;
        registerGameScenes(engine, settings);
        FrameDriver driver(engine, 0.02f);
        SceneContent content(engine);
        std::set<std::string> built;
        for (const std::string& name : engine.sceneNames()) {
            SCOPED_TRACE(name);
            driver.load(name);
            driver.step();  // the start steps dress the scene (the child's look)
            // The persistent scene is walked again after each load, so its objects count once per
            // scene and the totals are not numbers of distinct objects.
            for (Scene* scene : {engine.activeScene(), &engine.persistentScene()})
                for (const auto& root : scene->roots()) content.check(*root);
            built.insert(name);
        }
        EXPECT_TRUE(built.count(scenes::kLevel));
        // Without these floors a walk that met no sources, bindings or textures would pass with
        // nothing checked.
        EXPECT_GT(content.sounds_, 0);
        EXPECT_GT(content.bindings_, 20);
        EXPECT_GT(content.textures_, 0);
    }
}

TEST(SceneContent, EveryNameOfTheSoundListHasItsClip) {
    for (const std::string_view name : sounds::kAll) {
        SCOPED_TRACE(std::string(name));
        if (name == sounds::kEngine) continue;
        EXPECT_FALSE(ClipSynth::byName(name).empty());
    }
    // An unlisted name must give an empty clip, or the check in the loop above could not fail.
    EXPECT_TRUE(ClipSynth::byName("background_music").empty());
}

}  // namespace
}  // namespace jc
