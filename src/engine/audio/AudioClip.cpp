/*
 * Decodes a whole sound file through SDL_mixer and copies the samples out, so that the clip does
 * not depend on the mixer's chunk.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Owned.h"

#include <SDL_mixer.h>

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& key) {
    const std::string file = AssetStore::Get().ReadFile(key);
    // SDL reads `file` in place, so it must stay alive until the decoding is done.
    const Owned<Mix_Chunk, Mix_FreeChunk> decoded(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_TRUE));
    if (!decoded || decoded->alen == 0)
        throw Error("{}: is not a sound that can be played ({})", key, decoded ? "it is empty" : Mix_GetError());

    auto clip = std::make_unique<AudioClip>();
    clip->samples.assign(decoded->abuf, decoded->abuf + decoded->alen);
    return clip;
}

} // namespace Engine
