// A picture in main memory. Row 0 is the bottom one.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image() = default;
    explicit Image(int2 size, Pixel fill = {}) : size_(size), pixels_(std::size_t(size.x) * size.y, fill) {}

    /// Reads the PNG file of an asset key.
    static Image Read(const std::string& key);
    void WritePng(const std::string& path) const;

    int2 Size() const { return size_; }
    Pixel& At(int2 p) { return pixels_[std::size_t(p.y) * size_.x + p.x]; }
    const Pixel& At(int2 p) const { return pixels_[std::size_t(p.y) * size_.x + p.x]; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    /// Adds empty rows at the top, or takes rows away there.
    void SetHeight(int height);
    /// Lends the picture in the form that SDL takes.
    void WithSurface(const std::function<void(SDL_Surface&)>& use) const;

private:
    /// Files and the window system have the top row first.
    Image Flipped() const;

    int2 size_{};
    std::vector<Pixel> pixels_;
};

} // namespace Engine
