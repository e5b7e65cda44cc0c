/*
 * Turns a sprite key into a sprite of an atlas. In "a.json#b" the part before the mark picks the
 * atlas and "b" the sprite; without a mark, the whole key is the atlas, and the sprite bearing the
 * atlas's name is taken.
 */
#include "engine/gfx/Sprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/gfx/SpriteAtlas.h"

namespace Engine {

const Sprite& LoadSprite(const std::string& key) {
    const std::size_t mark = key.find('#');
    const auto& atlas = AssetStore::Get().Load<SpriteAtlas>(key.substr(0, mark));
    return atlas.Get(mark == std::string::npos ? atlas.Name() : key.substr(mark + 1));
}

const Sprite& ResolveSprite(const Json& field) {
    const auto key = field.As<std::string>();
    try {
        return LoadSprite(key);
    } catch (const Error& error) {
        field.Fail(error.what());
    }
}

} // namespace Engine
