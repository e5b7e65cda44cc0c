/*
 * Maps each sound type to a file and passes it to the audio engine. Effects go through loaded
 * clips, while music is started by file name. Creating the manager goes through all six files, so
 * a missing effect shows at the start and not at its first use.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/Audio.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Manager {
namespace {

const char* FileOf(SoundTypes key) {
    // Indexed by the enum's value, so the order must match SoundTypes: Bgm1 is 4 and therefore the
    // fifth entry, after Furnace.
    constexpr const char* kFiles[] = {"Audio/Bgm0.ogg",    "Audio/Wood.wav", "Audio/Dig.wav",
                                      "Audio/Furnace.wav", "Audio/Bgm1.ogg", "Audio/Heal.wav"};
    return kFiles[std::size_t(key)];
}

} // namespace

void SoundManager::PlaySfx(SoundTypes key, bool loop) {
    if (loop)
        Audio::Get().PlayLoop(Clip(key));
    else
        Audio::Get().PlayOnce(Clip(key));
}

void SoundManager::StopSfx() {
    Audio::Get().StopLoop();
}

void SoundManager::PlayBgm(SoundTypes key) {
    Audio::Get().PlayMusic(FileOf(key));
}

void SoundManager::StopBgm() {
    Audio::Get().StopMusic();
}

const AudioClip& SoundManager::Clip(SoundTypes key) {
    return LoadRes::Load<AudioClip>(FileOf(key));
}

void SoundManager::OnCreate() {
    using enum SoundTypes;
    for (const SoundTypes effect : {Wood, Dig, Furnace, Heal})
        Clip(effect);
    for (const SoundTypes tune : {Bgm0, Bgm1})
        Audio::CheckMusic(FileOf(tune));
}

void SoundManager::OnDestroy() {
    StopSfx();
    StopBgm();
}

} // namespace QEL::inline Manager
