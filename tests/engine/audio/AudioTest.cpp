#include "engine/audio/Audio.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Finally.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

TEST(Audio, KeepsOneTuneAndOneLoopWhileOneShotsOverlap) {
    AssetStore assets(ShippedAssets());
    Audio audio;
    const auto& day = assets.Load<AudioClip>("Audio/Bgm0.ogg");
    const auto& fire = assets.Load<AudioClip>("Audio/Furnace.wav");
    const auto& night = assets.Load<AudioClip>("Audio/Bgm1.ogg");

    audio.PlayMusic(fire);
    audio.PlayMusic(day);
    audio.PlayLoop(fire);
    for (int i = 0; i < 40; ++i) // more than there are voices
        audio.PlayOnce(night);
    EXPECT_EQ(audio.CountPlaying(day), 1);
    EXPECT_EQ(audio.CountPlaying(fire), 1);

    audio.StopLoop();
    EXPECT_EQ(audio.CountPlaying(fire), 0);
    EXPECT_EQ(audio.CountPlaying(day), 1);
    EXPECT_GT(audio.CountPlaying(night), 1);
}

TEST(Audio, WithoutADeviceItWarnsButStillRefusesABrokenFile) {
    const Finally restore(PrepareEnvironment);
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const ScratchFolder folder;
    folder.Write("Audio/Broken.wav", "RIFF and then nothing of use");
    std::filesystem::copy(ShippedAssets() / "Audio/Wood.wav", folder.Path() / "Audio");

    const LogCapture log;
    AssetStore assets(folder.Path());
    Audio audio;
    EXPECT_EQ(log.Count("no sound device"), 1);
    audio.PlayOnce(assets.Load<AudioClip>("Audio/Wood.wav"));
    EXPECT_TRUE(ErrorOf([&] { assets.Load<AudioClip>("Audio/Broken.wav"); }).starts_with("Audio/Broken.wav: "));
}

} // namespace
} // namespace Engine
