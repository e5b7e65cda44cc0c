// The sound output: one tune, one looping effect, and one-shot effects that overlap.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

namespace Engine {

/// With no sound device it logs a warning and plays to nowhere. Playing clips are read from another thread, so it is
/// constructed after the asset store, and so ends before it.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// From the start and for ever, in place of the tune before. A tune is decoded as it plays: decoding one whole
    /// takes a fifth of a second, and as much memory as the rest of the assets.
    void PlayMusic(const std::string& key);
    void StopMusic();
    /// Raises now the error that playing the tune would raise.
    static void CheckMusic(const std::string& key);
    /// The key of the tune that is playing, or empty.
    std::string Music() const;

    /// For ever, in place of the loop before.
    void PlayLoop(const AudioClip& clip);
    void StopLoop();
    /// One-shots take a fixed number of voices in turn, so in a flurry the oldest gives way.
    void PlayOnce(const AudioClip& clip);

    /// How many voices are sounding the clip.
    int CountPlaying(const AudioClip& clip) const;

private:
    struct Tune;
    struct Voice;

    void Play(int channel, const AudioClip& clip, int repeats);

    std::unique_ptr<Tune> tune_;
    std::vector<Voice> voices_; // by mixer channel
    int nextOneShot_ = 0;
};

} // namespace Engine
