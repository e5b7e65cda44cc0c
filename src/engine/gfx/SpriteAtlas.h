// Many sprites in one texture. The asset is a JSON manifest, whose PNG files are packed when it loads.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/Sprite.h"

#include <map>
#include <string_view>

namespace Engine {

class SpriteAtlas : public Asset {
public:
    /// The key of a PNG file gives an atlas of that one picture.
    static std::unique_ptr<SpriteAtlas> Load(const std::string& key);

    /// In the order of the manifest; a strip of frames gives "<name>_01", "<name>_02" and so on.
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    const Sprite* Find(std::string_view name) const;
    /// Raises an `Error` when there is no such sprite.
    const Sprite& Get(std::string_view name) const;
    /// The frames of a strip in order. Raises an `Error` when there are none.
    std::vector<const Sprite*> Frames(std::string_view strip) const;

    const Texture& GetTexture() const { return texture_; }

private:
    Texture texture_{Image()};
    std::vector<Sprite> sprites_;
    std::map<std::string, std::size_t, std::less<>> indices_;
};

} // namespace Engine
