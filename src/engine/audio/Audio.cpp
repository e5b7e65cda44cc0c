/*
 * Plays one tune, one looping clip and a rotating set of short clips through SDL_mixer. Clips go
 * through `Play`, which puts them on a mixer channel and notes them in the voice of the same
 * number; the tune has a stream of its own, held by `tune_`. Neither the samples nor the tune's
 * bytes are copied for the mixer, so they have to stay in memory while they sound.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Owned.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

// Channel 0 is the loop and 1 to 14 are the one-shots, which makes 15 voices.
constexpr int kLoopChannel = 0, kFirstOneShot = 1;
constexpr int kOneShots = 14;
constexpr int kForever = -1;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 allows no other format, so SDL converts for the device, and the samples of clips
    // are taken to be in the format asked for here.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0)
        return true;
    // Undoes the start, so that the function can be called again with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct Audio::Tune {
    explicit Tune(const std::string& assetKey) : key(assetKey), file(AssetStore::Get().ReadFile(key)) {
        // SDL_TRUE lets the mixer free the reader, not the bytes, which still belong to `file`.
        stream.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_TRUE));
        if (!stream)
            throw Error("{}: is not a tune that can be played ({})", key, Mix_GetError());
    }

    // Declared before the stream, which reads from `file` as it plays, so that the stream is freed
    // first. `key` also comes first because `file` is loaded with it.
    std::string key, file;
    Owned<Mix_Music, Mix_FreeMusic> stream; // freeing it stops it
};

// The mixer keeps a pointer to `chunk` while it plays, so a voice must not move; the list is given
// its size once, in the constructor.
struct Audio::Voice {
    const AudioClip* clip = nullptr;
    Mix_Chunk chunk{};
};

Audio::Audio() : voices_(kFirstOneShot + kOneShots) {
    if (!OpenDevice()) {
        Log::Warning("no sound device ({}): the game runs silent", SDL_GetError());
        // The mixer decodes nothing while it is closed, and a broken file should show on every machine.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice())
            throw Error("cannot start the sound mixer: {}", SDL_GetError());
    }
    Mix_AllocateChannels(int(voices_.size()));
}

Audio::~Audio() {
    // The tune has to be freed while the mixer is still open.
    StopMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Lifts the override that a silent start may have set, so that a later start can look for a
    // real device.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

void Audio::PlayMusic(const std::string& key) {
    // The new tune is opened before the old one is released, so a file that fails to open leaves
    // the music playing.
    tune_ = std::make_unique<Tune>(key);
    Mix_PlayMusic(tune_->stream.get(), kForever);
}

void Audio::StopMusic() {
    tune_.reset();
}

// Opens the tune and drops it again: a missing or broken file raises an `Error`, and `tune_` is
// left alone.
void Audio::CheckMusic(const std::string& key) {
    const Tune opened(key);
}

std::string Audio::Music() const {
    // Freeing a tune stops it, so while music plays `tune_` is set.
    return Mix_PlayingMusic() ? tune_->key : "";
}

void Audio::PlayLoop(const AudioClip& clip) {
    Play(kLoopChannel, clip, kForever);
}

void Audio::StopLoop() {
    Mix_HaltChannel(kLoopChannel);
}

void Audio::PlayOnce(const AudioClip& clip) {
    Play(kFirstOneShot + nextOneShot_, clip, 0);
    // After channel 14 comes 1 again, so a fifteenth clip in a row cuts off the first if that is
    // still sounding.
    nextOneShot_ = (nextOneShot_ + 1) % kOneShots;
}

int Audio::CountPlaying(const AudioClip& clip) const {
    int count = 0;
    // A voice keeps its clip after the sound has ended, so the channel has to be asked as well.
    for (int channel = 0; channel < int(voices_.size()); ++channel)
        count += Mix_Playing(channel) && voices_[channel].clip == &clip;
    return count;
}

void Audio::Play(int channel, const AudioClip& clip, int repeats) {
    Mix_HaltChannel(channel); // the mixer thread lets go of the chunk before it is overwritten
    Voice& voice = voices_[channel];
    voice.clip = &clip;
    voice.chunk = {.abuf = const_cast<Uint8*>(clip.samples.data()), // only ever read
                   .alen = Uint32(clip.samples.size()),
                   .volume = MIX_MAX_VOLUME};
    // `repeats` counts the plays after the first: 0 plays the clip once and -1 goes on until the
    // channel is halted.
    Mix_PlayChannel(channel, &voice.chunk, repeats);
}

} // namespace Engine
