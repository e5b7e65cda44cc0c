// A GL program made from one file, which is compiled once with VERTEX and once with FRAGMENT defined.
// A line `#include "<key>"` in it stands for that asset.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/GlName.h"

#include <memory>

namespace Engine {

class Shader : public Asset {
public:
    static std::unique_ptr<Shader> Load(const std::string& key);

    void Use() const;

    // Both raise an `Error` when the shader has no such input.
    int TextureUnit(const std::string& sampler) const;
    int BufferBinding(const std::string& block) const;

private:
    GlName program_ = GlName::NewProgram();
};

} // namespace Engine
