// Looking at what was drawn.
#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"

#include <ostream>

namespace Engine {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

} // namespace Engine

namespace Testing {

/// The pixel of a captured frame that shows a point of the world.
inline Engine::Pixel PixelAt(const Engine::Image& frame, Engine::float2 worldPosition) {
    return frame.At(Engine::Camera::Main()->WorldToScreen(worldPosition));
}

inline int Brightness(Engine::Pixel pixel) {
    return (pixel.r + pixel.g + pixel.b) / 3;
}

} // namespace Testing
