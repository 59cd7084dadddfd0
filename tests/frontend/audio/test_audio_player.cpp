#include "frontend/audio/audio_player.hpp"

#include "engine/driver/frame_driver.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The player's music volume scales the music, the effects volume every other sound; the master
// volume (the sound switch) stays over both.
TEST_F(AudioPlayerTest, MusicAndEffectsPlayAtThePlayersVolumes) {
    output.finishClips();
    AudioPlayer player(output);
    FrameDriver driver(engine);
    engine.audio().musicVolume = 0.5f;
    engine.audio().effectsVolume = 0.25f;
    driver.component<AudioSource>("Phone").play();
    player.update(engine);
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    const auto near = [&](int wanted) {
        return std::any_of(volumes.begin(), volumes.end(), [&](int v) { return std::abs(v - wanted) <= 1; });
    };
    EXPECT_TRUE(near(MIX_MAX_VOLUME / 2)) << "the music at half";
    EXPECT_TRUE(near(MIX_MAX_VOLUME / 4)) << "the ring at a quarter";
    engine.audio().masterVolume = 0.0f;
    player.update(engine);
    EXPECT_FLOAT_EQ(output.masterVolume(), 0.0f);
}

}  // namespace
}  // namespace jc
