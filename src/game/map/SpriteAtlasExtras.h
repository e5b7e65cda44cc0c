// Looking tiles up in their atlas, and where a sprite's centre lies from its pivot.
#pragma once

#include "engine/gfx/SpriteAtlas.h"
#include "game/services/Prelude.h"

namespace QEL::inline Asset::SpriteAtlasExtras {

/// Null for an empty or unknown name. The atlas keeps an index of its own, so no copies are made or cached.
inline const Sprite* GetSpriteRef(const SpriteAtlas& atlas, std::string_view name) {
    return name.empty() ? nullptr : atlas.Find(name);
}

} // namespace QEL::inline Asset::SpriteAtlasExtras

namespace QEL::inline Other::Utils {

/// In world units.
inline float2 GetSpritePivot(const Sprite& sprite) {
    return sprite.Bounds().Center();
}

/// As fractions of the sprite.
inline float2 GetSpritePivot2(const Sprite& sprite) {
    return 0.5f - sprite.pivot / sprite.rect.size;
}

} // namespace QEL::inline Other::Utils
