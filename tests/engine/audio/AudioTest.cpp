/*
 * Plays shipped sounds and counts what is still playing, then repeats the start without a sound
 * device. Music is named by its path, while loops and one-shots take a loaded clip.
 */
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
    const auto& fire = assets.Load<AudioClip>("Audio/Furnace.wav");
    const auto& chime = assets.Load<AudioClip>("Audio/Heal.wav");

    audio.PlayMusic("Audio/Bgm1.ogg");
    audio.PlayMusic("Audio/Bgm0.ogg");
    audio.PlayLoop(fire);
    for (int i = 0; i < 40; ++i) // more than there are voices
        audio.PlayOnce(chime);
    // Forty chimes compete for the voices, yet the loop must keep its own.
    EXPECT_EQ(audio.CountPlaying(fire), 1);

    audio.StopLoop();
    EXPECT_EQ(audio.CountPlaying(fire), 0);
    EXPECT_EQ(audio.Music(), "Audio/Bgm0.ogg");
    EXPECT_GT(audio.CountPlaying(chime), 1);
}

TEST(Audio, WithoutADeviceItWarnsButStillRefusesABrokenFile) {
    // Declared first so that it runs last, and later tests get the usual audio driver back even if
    // this one throws.
    const Finally restore(PrepareEnvironment);
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const ScratchFolder folder;
    folder.Write("Audio/Broken.wav", "RIFF and then nothing of use");
    // Needs the folder that the line above created; otherwise the copy would become a file called
    // Audio.
    std::filesystem::copy(ShippedAssets() / "Audio/Wood.wav", folder.Path() / "Audio");

    const LogCapture log;
    AssetStore assets(folder.Path());
    Audio audio;
    EXPECT_EQ(log.Count("no sound device"), 1);
    audio.PlayOnce(assets.Load<AudioClip>("Audio/Wood.wav"));
    EXPECT_TRUE(ErrorOf([&] { assets.Load<AudioClip>("Audio/Broken.wav"); }).starts_with("Audio/Broken.wav: "));
    // Music is checked by path, without an asset store.
    EXPECT_TRUE(ErrorOf([] { Audio::CheckMusic("Audio/Broken.wav"); }).starts_with("Audio/Broken.wav: "));
}

} // namespace
} // namespace Engine
