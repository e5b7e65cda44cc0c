// Plain records for instanced drawing that is fed from objects rather than from entities.
#pragma once

#include "engine/gfx/Texture.h"
#include "game/services/Prelude.h"

#include <glm/mat4x4.hpp>

#include <map>

namespace QEL::inline Renderer {

struct DmiiBuffer {
    glm::mat4 mat{};
    float4 uv{};
};

struct HeroDmiiBuffer {
    DmiiBuffer buffer;
    float4 uv{};
    float3 pos{};

    /// Negative when this one is higher on the screen, and so is drawn first.
    int CompareTo(const HeroDmiiBuffer& other) const {
        constexpr float kScale = 100000;
        const float theirs = other.pos.y * kScale, ours = pos.y * kScale;
        return int(theirs > ours) - int(theirs < ours);
    }
};

} // namespace QEL::inline Renderer

namespace QEL::inline Serialize {

struct DmiiSprite {
    std::string name;
    float2 pivot{};
    float4 uv{};
};

struct DmiiSpriteSheet {
    std::string sheetPath;
    std::map<std::string, DmiiSprite> sprites;
    const Texture* sheet = nullptr;
};

} // namespace QEL::inline Serialize
