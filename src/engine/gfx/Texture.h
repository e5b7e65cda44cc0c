// A picture to draw from. It keeps its pixels and uploads them when it is first drawn, so making one needs no GL.
#pragma once

#include "engine/gfx/GlName.h"
#include "engine/gfx/Image.h"

#include <memory>

namespace Engine {

class Texture {
public:
    explicit Texture(Image image) : image_(std::move(image)) {}

    /// One white pixel, for plain colour.
    static const Texture& White();

    int2 Size() const { return image_.Size(); }
    const Image& Pixels() const { return image_; }
    /// The changed pixels are uploaded with the next draw.
    Image& Edit();

    /// Shaders see the colours multiplied by alpha, so that filtering leaves no dark fringes.
    void Bind(int unit) const;

private:
    Image image_;
    mutable GlName name_;
    mutable bool edited_ = false;
};

} // namespace Engine
