#include "game/services/SoundManager.h"

#include "engine/audio/Audio.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Manager {
namespace {

constexpr std::pair<SoundTypes, const char*> kClips[] = {
    {SoundTypes::Bgm0, "Audio/Bgm0.ogg"}, {SoundTypes::Wood, "Audio/Wood.wav"},
    {SoundTypes::Dig, "Audio/Dig.wav"},   {SoundTypes::Furnace, "Audio/Furnace.wav"},
    {SoundTypes::Bgm1, "Audio/Bgm1.ogg"}, {SoundTypes::Heal, "Audio/Heal.wav"},
};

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
    Audio::Get().PlayMusic(Clip(key));
}

void SoundManager::StopBgm() {
    Audio::Get().StopMusic();
}

void SoundManager::OnCreate() {
    for (const auto& [type, key] : kClips)
        sounds_[type] = &LoadRes::Load<AudioClip>(key);
}

void SoundManager::OnDestroy() {
    StopSfx();
    StopBgm();
}

} // namespace QEL::inline Manager
