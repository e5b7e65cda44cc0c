// What an instanced draw is made with: a shader, and the textures and buffers that it reads by name.
#pragma once

#include "engine/gfx/GpuBuffer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

#include <map>

namespace Engine {

/// The buffers must outlive the block.
class PropertyBlock {
public:
    void SetBuffer(const std::string& name, const GpuBuffer& buffer) { buffers_[name] = &buffer; }
    void Bind(const Shader& shader) const;

private:
    std::map<std::string, const GpuBuffer*> buffers_;
};

class Material {
public:
    explicit Material(const std::string& shaderKey);

    void SetTexture(const std::string& name, const Texture& texture);
    void Bind(const PropertyBlock& properties) const;

private:
    const Shader* shader_;
    std::map<int, const Texture*> texturesByUnit_;
};

} // namespace Engine
