/*
 * Keeps a picture's pixels in memory and sends them to GL inside `Bind`, only if the name is new
 * or `Edit` was called since the last upload.
 */
#include "engine/gfx/Texture.h"

#include <GLES3/gl31.h>

#include <utility>

namespace Engine {
namespace {

std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    for (Pixel& pixel : pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return pixels;
}

} // namespace

const Texture& Texture::White() {
    static const Texture white(Image({1, 1}, {255, 255, 255, 255}));
    return white;
}

Image& Texture::Edit() {
    // The next `Bind` clears this mark, so later changes need a new call, not a kept reference.
    edited_ = true;
    return image_;
}

void Texture::Bind(int unit) const {
    if (!name_) {
        name_ = GlName::NewTexture();
        edited_ = true;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (std::exchange(edited_, false))
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Premultiplied(image_.Pixels()).data());
}

} // namespace Engine
