/*
 * Binds a shader together with the inputs that it reads. Texture names are resolved once, in
 * `SetTexture`, but buffer names at each `Bind`, since a property block learns its shader only
 * then.
 */
#include "engine/gfx/Material.h"

#include "engine/assets/AssetStore.h"

#include <GLES3/gl31.h>

namespace Engine {

void PropertyBlock::Bind(const Shader& shader) const {
    for (const auto& [name, buffer] : buffers_)
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, shader.BufferBinding(name), buffer->Name());
}

Material::Material(const std::string& shaderKey) : shader_(&AssetStore::Get().Load<Shader>(shaderKey)) {}

// Keeps only the address, so the texture must outlive its use here. A second one for the same unit
// replaces the first.
void Material::SetTexture(const std::string& name, const Texture& texture) {
    texturesByUnit_[shader_->TextureUnit(name)] = &texture;
}

void Material::Bind(const PropertyBlock& properties) const {
    shader_->Use();
    for (const auto& [unit, texture] : texturesByUnit_)
        texture->Bind(unit);
    properties.Bind(*shader_);
}

} // namespace Engine
