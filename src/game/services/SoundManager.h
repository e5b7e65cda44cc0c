// Plays the game's music and sound effects by name.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Interface {

enum class SoundTypes : std::uint8_t { Bgm0, Wood, Dig, Furnace, Bgm1, Heal };

} // namespace QEL::inline Interface

namespace QEL::inline Manager {

/// Tries every file at its creation, and takes the tune and the loop with it when it is destroyed.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    /// One-shots overlap; a loop replaces the loop before.
    void PlaySfx(SoundTypes key, bool loop);
    /// Stops the loop only.
    void StopSfx();
    void PlayBgm(SoundTypes key);
    void StopBgm();

    static const AudioClip& Clip(SoundTypes key);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace QEL::inline Manager
