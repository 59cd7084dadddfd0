#include "frontend/audio/audio_player.hpp"

#include "engine/driver/frame_driver.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace jc {
namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!output.open()) GTEST_SKIP() << "no dummy audio driver here";
        engine.registerScene("T", [](Scene& s) {
            auto& music = s.create("Music").addComponent<AudioSource>();
            music.clip = "music";
            music.loop = true;
            auto& ring = s.create("Phone").addComponent<AudioSource>();
            ring.clip = "ring";
            ring.playOnAwake = false;
        });
        engine.loadSceneNow("T");
    }

    AudioOutput output;
    Engine engine;
};

// The clips are still being made when the first frames play: a source waits for its clip and
// starts once it is there, and a clip on its way is not reported as unknown.
TEST_F(AudioPlayerTest, ASourceWaitsForItsClipAndStartsOnceItIsMade) {
    AudioPlayer player(output);
    player.update(engine);
    EXPECT_FALSE(engine.log().contains("no sound named")) << "a clip being made is not unknown";
    output.finishClips();
    player.update(engine);
    EXPECT_TRUE(output.hasClip("music"));
    EXPECT_EQ(Mix_Playing(-1), 2) << "the hum and the music, started once made";
}

TEST_F(AudioPlayerTest, PlaysSourcesAndOneShotsAndForgetsWhatIsGone) {
    output.finishClips();
    AudioPlayer player(output);
    FrameDriver driver(engine);
    player.update(engine);
    // The engine hum's channel always runs (silent while no motor sounds); the music joins it.
    EXPECT_EQ(Mix_Playing(-1), 2);
    player.update(engine);
    EXPECT_EQ(Mix_Playing(-1), 2) << "a playing source is not started twice";
    AudioSource& ring = driver.component<AudioSource>("Phone");
    ring.play();
    ring.playOneShot("click");
    ring.playOneShot("no such sound");
    player.update(engine);
    EXPECT_EQ(Mix_Playing(-1), 4) << "hum, music, ring and the click";
    EXPECT_TRUE(engine.audio().oneShots.empty()) << "one-shots are taken once";
    EXPECT_TRUE(engine.log().contains("no sound named 'no such sound'"));
    engine.audio().masterVolume = 0.25f;
    player.update(engine);
    EXPECT_FLOAT_EQ(output.masterVolume(), 0.25f);
    // The scene goes; its sources stop with it and nothing dangles.
    engine.registerScene("Empty", [](Scene&) {});
    engine.loadSceneNow("Empty");
    player.update(engine);
    EXPECT_LE(Mix_Playing(-1), 2) << "only the hum and perhaps the last of the click";
    player.update(engine);
}

}  // namespace
}  // namespace jc
