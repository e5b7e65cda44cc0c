/*
 * Moves pictures between PNG files, SDL surfaces and the vector of pixels. The row order changes
 * at this border: `Read` and `WithSurface` both go through `Flipped`, since SDL has the top row
 * first. `WritePng` reaches its file by way of `WithSurface`, so it turns the rows as well.
 */
#include "engine/gfx/Image.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Owned.h"

#include <SDL_image.h>

#include <algorithm>

namespace Engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

} // namespace

Image Image::Read(const std::string& key) {
    const std::string bytes = AssetStore::Get().ReadFile(key);
    if (bytes.find("IEND") == bytes.npos) // said here, or the decoder would print a line of its own
        throw Error("{}: is not a picture that can be read: it is no PNG file, or is cut short", key);
    // The stream only points into `bytes`, which therefore has to outlive the decoding. The 1
    // leaves closing the stream to SDL_image.
    const Surface file(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"));
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        throw Error("{}: is not a picture that can be read: {}", key, SDL_GetError());

    Image image({rgba->w, rgba->h});
    // One run is enough because rows of 4-byte pixels have no padding between them in the
    // converted surface.
    std::copy_n(static_cast<const Pixel*>(rgba->pixels), image.pixels_.size(), image.pixels_.begin());
    return image.Flipped();
}

void Image::WritePng(const std::string& path) const {
    WithSurface([&](SDL_Surface& surface) {
        if (IMG_SavePNG(&surface, path.c_str()) != 0)
            throw Error("{}: cannot be written: {}", path, SDL_GetError());
    });
}

void Image::WithSurface(const std::function<void(SDL_Surface&)>& use) const {
    // The surface borrows the memory of `rows`, so neither may be used once `use` has returned.
    Image rows = Flipped();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rows.pixels_.data(), size_.x, size_.y, 32,
                                                             size_.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw Error("cannot hold a picture of {} x {} pixels: {}", size_.x, size_.y, SDL_GetError());
    use(*surface);
}

// Resizing the end of the vector is enough, since the top row is stored last and the width stays.
void Image::SetHeight(int height) {
    size_.y = height;
    pixels_.resize(std::size_t(size_.x) * height);
}

Image Image::Flipped() const {
    Image flipped(size_);
    for (int y = 0; y < size_.y; ++y)
        std::copy_n(&At({0, y}), size_.x, &flipped.At({0, size_.y - 1 - y}));
    return flipped;
}

} // namespace Engine
