/*
 * Runs AudioOutput on whichever SDL driver SDL_AUDIODRIVER names, so each test sets it before
 * open(). Two tests use the dummy driver, wait for the clips, then follow the ids play() returns;
 * the last makes open() fail and expects play() to give -1.
 */
#include "frontend/audio/audio_output.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace jc {
namespace {

TEST(AudioOutput, PlaysGeneratedClipsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput audio;
    if (!audio.open()) GTEST_SKIP() << "no dummy audio driver here";
    audio.finishClips();
    for (const char* name : {"jingle", "ring", "music", "click"}) {
        EXPECT_TRUE(audio.hasClip(name)) << name;
        EXPECT_FALSE(audio.coming(name)) << name;
    }
    const SourceId music = audio.play("music", true, 0.5f);
    ASSERT_GE(music, 0);
    EXPECT_TRUE(audio.isPlaying(music));
    audio.playOneShot("click");
    audio.setEngine(true, 12.0f);
    // Volume is capped at full: 2.0 reads back as 1.0.
    audio.setMasterVolume(2.0f);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    // SDL mixes on its own thread; the pause lets it run with music, click and hum all started.
    SDL_Delay(30);
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_EQ(audio.play("no such clip", false), -1);
}

// A finished sound's channel goes to the next sound; stopping by the old id must not cut it.
TEST(AudioOutput, AnOldIdNeverStopsANewerSoundOnItsChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput audio;
    if (!audio.open()) GTEST_SKIP() << "no dummy audio driver here";
    audio.finishClips();
    const SourceId first = audio.play("music", true);
    audio.stop(first);
    const SourceId second = audio.play("music", true);
    ASSERT_GE(second, 0);
    // Ids must differ even for the same clip, or the stale stop below would hit the second sound.
    ASSERT_NE(first, second);
    audio.stop(first);
    EXPECT_TRUE(audio.isPlaying(second));
    EXPECT_FALSE(audio.isPlaying(first));
}

// Without a device the game goes on silent: every call is harmless.
TEST(AudioOutput, WithoutADeviceEverythingIsSilentAndHarmless) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioOutput audio;
    EXPECT_FALSE(audio.open());
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(audio.play("music", true), -1);
    audio.playOneShot("click");
    audio.setEngine(true, 30.0f);
    audio.setMasterVolume(0.3f);
    audio.stop(3);
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(1));
    // The environment outlives the test, so later ones in this process would otherwise inherit the
    // bad driver name.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace jc
